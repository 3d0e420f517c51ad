// How the scene loader words its messages: values, names, suggestions, unknown keys.
#include <algorithm>

#include "platform/scene_loader_internal.h"

namespace yashiki::scene_loading {

namespace {

// Values and names from the file are turned into JSON text, which quotes and escapes them, and
// strings are then cut to this many bytes so that one message stays readable. Unknown keys take
// the same path: each is compared with the allowed names by edit distance, and the message ends
// with the nearest one or, failing that, the whole list.
constexpr std::size_t kLongestShown = 48;

std::string shortened(std::string text) {
    if (text.size() <= kLongestShown) return text;
    // text[cut] is the first byte dropped. While it is a continuation byte the cut moves back, to
    // the start of that character.
    std::size_t cut = kLongestShown;
    // Never split a UTF-8 sequence.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return text.substr(0, cut) + "...";
}

std::string json_text(const Json& value) {
    // The replace handler matters: by default dump throws on invalid UTF-8, and a message must not
    // fail.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Levenshtein distance in a single row: before step i, row[j] is the cost of turning the first i -
// 1 characters of `a` into the first j of `b`. Swapped neighbours cost 2.
std::size_t edit_distance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Saved before it is overwritten, as the next column needs it as its diagonal.
            std::size_t above = row[j];
            std::size_t substitution = diagonal + (a[i - 1] == b[j - 1] ? 0 : 1);
            row[j] = std::min({above + 1, row[j - 1] + 1, substitution});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

std::string describe(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return value.get<bool>() ? "true" : "false";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return json_text(value);
        case Json::value_t::string:
            return "the string " + shortened(json_text(value));
        case Json::value_t::array:
            return "an array";
        case Json::value_t::object:
            return "an object";
        default:
            return "an unreadable value";
    }
}

std::string with_article(std::string_view noun) {
    bool vowel = !noun.empty() && std::string_view("aeiou").find(noun.front()) != std::string::npos;
    return (vowel ? "an " : "a ") + std::string(noun);
}

std::string in_quotes(std::string_view text) {
    return shortened(json_text(Json(std::string(text))));
}

std::string did_you_mean(std::string_view word, std::span<const std::string_view> candidates) {
    // Long words are not typos of short names, and measuring them costs time.
    if (word.size() > 4 * kLongestShown) return "";
    // One edit per three letters, from 1 to 3: "postion" has 7 letters, so 2 are allowed, and
    // "position" is 1 away.
    std::size_t allowed = std::clamp<std::size_t>(word.size() / 3, 1, 3);
    std::optional<std::string_view> best;
    std::size_t best_distance = allowed + 1;
    for (std::string_view candidate : candidates) {
        std::size_t d = edit_distance(word, candidate);
        // On a tie the earlier candidate stays.
        if (d >= best_distance) continue;
        best = candidate;
        best_distance = d;
    }
    return best ? "; did you mean " + in_quotes(*best) + "?" : "";
}

void check_keys(const Json& object, const Where& where, std::span<const std::string_view> allowed,
                Problems& problems) {
    for (const auto& [key, value] : object.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) != allowed.end()) continue;
        std::string hint = did_you_mean(key, allowed);
        if (hint.empty()) {
            hint = "; allowed here:";
            for (std::string_view name : allowed)
                hint += " " + std::string(name);
        }
        problems.add(where.at(key), "unknown key " + in_quotes(key) + hint);
    }
}

}  // namespace yashiki::scene_loading
