// Splitting script lines into words and reading numbers and values from them.
#include "host/script_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace yashiki::script {

namespace {

bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Where the quoted word starting at `start` ends (one past its closing quote).
std::optional<std::size_t> end_of_quoted(std::string_view text, std::size_t start) {
    // A backslash skips the character after it, so an escaped quote does not close the word: for
    // "a\"b", six characters with its outer quotes, the result from start 0 is 6. Whether the
    // escapes are valid JSON is left to parse_text.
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

// The length of the UTF-8 sequence at `at` if it is a printable character:
// 1 for printable ASCII, 0 for a control character or a byte that is not UTF-8.
std::size_t printable_length(std::string_view text, std::size_t at) {
    // Plain char may be signed, which would make bytes from 0x80 up negative and break the
    // comparisons below.
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    if (lead < 0x80) return lead >= 0x20 && lead != 0x7f ? 1 : 0;
    // Bytes 0x80 to 0xc1 cannot start a character: they are continuation bytes, or leads that only
    // overlong forms use.
    std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc2 ? 2 : 0;
    if (length == 0 || lead > 0xf4 || at + length > text.size()) return 0;
    // The shift leaves the lead's payload bits: 0x1f for two bytes, 0x0f for three, 0x07 for four.
    // For c3 a9 this gives 3, and the loop makes it (3 << 6) | 0x29, which is 0xe9.
    std::uint32_t code = lead & (0x7f >> length);
    for (std::size_t i = at + 1; i < at + length; ++i) {
        if ((byte(i) & 0xc0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3f);
    }
    // Overlong forms, UTF-16 surrogates and the C1 controls (which some terminals obey).
    constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // The table is indexed by length: e0 80 80 decodes to 0, below the 0x800 that three bytes must
    // reach, and is refused.
    bool sound = code >= kSmallest[length] && code <= 0x10ffff &&
                 !(code >= 0xd800 && code <= 0xdfff) && !(code >= 0x80 && code <= 0x9f);
    return sound ? length : 0;
}

}  // namespace

// The limit counts bytes of the source, not of the result, where one escaped byte takes four
// characters. A character that would cross the limit is left out whole: five bytes of "abcé" with
// a limit of 4 give "abc...".
std::string printable(std::string_view text, std::size_t limit) {
    std::string shown;
    std::size_t i = 0;
    while (i < text.size() && i < limit) {
        std::size_t length = printable_length(text, i);
        if (length == 0) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(text[i]));
            shown += escape;
            length = 1;
        } else if (i + length > limit) {
            break;
        } else {
            shown.append(text.substr(i, length));
        }
        i += length;
    }
    if (i < text.size()) shown += "...";
    return shown;
}

// Works by the distance between two pointers, so the words and the text must be views of the same
// buffer, as split_line makes them. The blanks between the words come back as they were written.
std::string_view Line::rest(std::size_t first) const {
    if (first >= words.size()) return {};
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
        // A # matters only where a word would start, so a#b stays one word.
        if (i == text.size() || text[i] == '#') break;
        std::size_t stop = end_of_plain(text, i);
        if (text[i] == '"') {
            auto closing = end_of_quoted(text, i);
            if (!closing) return Failure{"a closing \" for the quoted text", "the end of the line"};
            // The scan goes on right after the closing quote, so "a"b gives two words even without
            // a blank between them.
            stop = *closing;
        }
        line.words.push_back(text.substr(i, stop - i));
        end = stop;
        i = stop;
    }
    // The text ends with the last word, which leaves out a comment and the blanks before it.
    // Everything in the line is a view, so the string it was split from must outlive it.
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
    // The whole word must be used up: for "12a" the parse stops at the a and fails. from_chars
    // also refuses a leading plus sign and values that do not fit an int.
    if (word.empty() || error != std::errc() || ptr != last)
        return Failure{std::string(what), in_quotes(word)};
    return value;
}

Checked<float> parse_float(std::string_view word, std::string_view what) {
    float value = 0;
    const char* last = word.data() + word.size();
    auto [ptr, error] = std::from_chars(word.data(), last, value);
    // from_chars reads "inf" and "nan" as numbers, so they are turned away here.
    if (word.empty() || error != std::errc() || ptr != last || !std::isfinite(value))
        return Failure{std::string(what), in_quotes(word)};
    return value;
}

Checked<std::string> parse_text(std::string_view rest) {
    if (rest.empty() || rest.front() != '"') return std::string(rest);
    // Parsing everything that is left means text after the closing quote, as in "a" b, fails
    // instead of being dropped. The false makes bad JSON a discarded value instead of an
    // exception.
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
