// The keys of a keyboard and what they do. A key presses the controls a tap
// would reach, through the hit test, so that whatever holds a finger back (a
// blocker, a control that is hidden) holds the key back too. The desktop
// window and the scripted host's `key` command both come here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/game.h"

namespace yashiki {

enum class Key {
    Escape,      // closes the topmost thing open; with nothing open, Back
    Back,        // Backspace, a phone's Back
    Menu,        // opens the menu, or closes it
    Reveal,      // Tab: outlines what can be tapped
    Fullscreen,  // F11, Alt+Enter
    Quit,        // Ctrl+Q: ends the game with the progress committed
};

// What a key leaves to the front end, beyond what it did in the game.
enum class KeyEffect { None, ToggleFullscreen };

// "escape", "backspace", "m", "tab", "f11", "alt+enter", "ctrl+q", in any case.
std::optional<Key> key_named(std::string_view name);
// The names key_named() knows, for messages.
std::string key_names();

KeyEffect press_key(Game& game, Key key);

}  // namespace yashiki
