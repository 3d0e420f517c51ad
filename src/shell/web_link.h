// Opening the game's own web pages, whose addresses are settings of the game.
#pragma once

#include <string_view>

#include "platform/runtime.h"

namespace yashiki {

// True if the address is an https address the browser may be handed.
bool is_https_address(std::string_view address);

// Opens the https address stored under `setting`. A missing or non-https
// setting opens nothing: the game never sends the player to a page over a
// plain or unknown scheme. Returns whether a page was opened.
bool open_https_setting(Runtime& runtime, std::string_view setting);

}  // namespace yashiki
