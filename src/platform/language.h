// Which of the game's languages a player's system asks for.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace yashiki {

// The first of the language tags ("ja-JP", "en", "ja_JP.UTF-8"), in the player's order of
// preference, whose language the game is drawn in; the game's first language when none is.
std::string preferred_language(std::span<const std::string_view> tags);

// The language a POSIX locale environment asks for: the first of LC_ALL, LC_MESSAGES and
// LANG that is set and not empty decides, as it does for messages (null: not set).
std::string locale_language(const char* lc_all, const char* lc_messages, const char* lang);

}  // namespace yashiki
