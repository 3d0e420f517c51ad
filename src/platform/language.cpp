// Matching a system's language tags to the languages the game is drawn in.
#include "platform/language.h"

#include <cctype>

#include "platform/assets.h"

namespace yashiki {

namespace {

// "ja" of "ja-JP", "ja_JP.UTF-8" or "JA".
std::string primary_subtag(std::string_view tag) {
    std::string primary;
    for (char c : tag) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        primary += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return primary;
}

}  // namespace

std::string preferred_language(std::span<const std::string_view> tags) {
    for (std::string_view tag : tags)
        if (std::string primary = primary_subtag(tag); known_language(primary)) return primary;
    return std::string(kLanguages[0]);
}

std::string locale_language(const char* lc_all, const char* lc_messages, const char* lang) {
    for (const char* value : {lc_all, lc_messages, lang}) {
        if (value == nullptr || *value == '\0') continue;
        std::string_view tag{value};
        return preferred_language(std::span{&tag, 1});
    }
    return std::string(kLanguages[0]);
}

}  // namespace yashiki
