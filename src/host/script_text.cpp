// Splitting script lines into words and reading numbers and values from them.
#include "host/script_text.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace yashiki::script {

namespace {

// The carriage return counts as blank, so scripts with Windows line ends split into the same
// words.
bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Where the quoted word starting at `start` ends (one past its closing quote).
std::optional<std::size_t> end_of_quoted(std::string_view text, std::size_t start) {
    // A backslash skips the character after it, so \" does not close the word. A backslash at the
    // very end steps past the text, and the word counts as unclosed.
    for (std::size_t i = start + 1; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            return i + 1;
    }
    return std::nullopt;
}

std::size_t end_of_plain(std::string_view text, std::size_t start) {
    std::size_t i = start;
    while (i < text.size() && !blank(text[i]))
        ++i;
    return i;
}

}  // namespace

std::string_view Line::rest(std::size_t first) const {
    if (first >= words.size()) return {};
    // The words are views into the same buffer as `text`, so the difference of the pointers is the
    // word's offset.
    std::size_t from = static_cast<std::size_t>(words[first].data() - text.data());
    return text.substr(from);
}

Checked<Line> split_line(std::string_view text) {
    Line line;
    std::size_t i = 0;
    std::size_t end = 0;
    while (true) {
        while (i < text.size() && blank(text[i]))
            ++i;
        // A # is looked for only where a word begins, so a#b stays one word.
        if (i == text.size() || text[i] == '#') break;
        std::size_t stop = end_of_plain(text, i);
        // A quoted word replaces the plain end with its closing quote, so it may hold blanks. What
        // follows the quote directly starts a new word: "a"b gives two.
        if (text[i] == '"') {
            auto closing = end_of_quoted(text, i);
            if (!closing) return Failure{"a closing \" for the quoted text", "the end of the line"};
            stop = *closing;
        }
        line.words.push_back(text.substr(i, stop - i));
        end = stop;
        i = stop;
    }
    // The text spans the first word to the end of the last, which cuts off a comment. For "  wait
    // 2  # x" begin is 2 and end is 8, leaving "wait 2".
    std::size_t begin = line.words.empty() ? 0 : line.words.front().data() - text.data();
    line.text = text.substr(begin, end - begin);
    return line;
}

std::string in_quotes(std::string_view word) {
    return "\"" + std::string(word) + "\"";
}

Checked<int> parse_int(std::string_view word, std::string_view what) {
    int value = 0;
    const char* last = word.data() + word.size();
    auto [ptr, error] = std::from_chars(word.data(), last, value);
    // `from_chars` stops at the first character it cannot use, so `ptr` must reach the end or
    // "12x" would pass as 12. A value too large for int sets `error`.
    if (word.empty() || error != std::errc() || ptr != last)
        return Failure{std::string(what), in_quotes(word)};
    return value;
}

Checked<float> parse_float(std::string_view word, std::string_view what) {
    float value = 0;
    const char* last = word.data() + word.size();
    auto [ptr, error] = std::from_chars(word.data(), last, value);
    // `from_chars` also reads "inf" and "nan", which are refused here so that callers only get
    // finite numbers.
    if (word.empty() || error != std::errc() || ptr != last || !std::isfinite(value))
        return Failure{std::string(what), in_quotes(word)};
    return value;
}

Checked<std::string> parse_text(std::string_view rest) {
    if (rest.empty() || rest.front() != '"') return std::string(rest);
    // The whole rest must be one JSON string, so text after the closing quote fails. Parsing
    // without exceptions gives a discarded value on bad input.
    nlohmann::json json = nlohmann::json::parse(rest, nullptr, false);
    if (json.is_discarded() || !json.is_string())
        return Failure{"one quoted text with JSON escapes", std::string(rest)};
    return json.get<std::string>();
}

std::string number_text(float value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

std::string count_of(std::size_t n, std::string_view thing) {
    return std::to_string(n) + " " + std::string(thing) + (n == 1 ? "" : "s");
}

}  // namespace yashiki::script
