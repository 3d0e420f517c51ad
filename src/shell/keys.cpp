// The controls each key presses, in the order it tries them.
#include "shell/keys.h"

#include <algorithm>
#include <cctype>
#include <span>

#include "platform/control_tap.h"
#include "platform/scene_object.h"

namespace yashiki {

namespace {

struct Handler {
    std::string_view component;
    std::string_view name;
};

// Escape closes what lies on top first: the advert over everything, then
// the hint page over the hint question over the menu, then an item's
// close-up; only with none of them open does it go Back.
constexpr Handler kEscape[] = {
    {"HouseInterstitialView", "Close"},     {"MoveManager", "AAAAKouryaku_Close"},
    {"MoveManager", "AAAAKouryaku_Minai"},  {"MoveManager", "AAAAMenu_close"},
    {"ItemManager", "Push_About_Item_End"}, {"MoveManager", "PushButtonBack"},
};
constexpr Handler kBack[] = {{"MoveManager", "PushButtonBack"}};
constexpr Handler kMenuOpen[] = {{"MoveManager", "AAAAMenu_open"}};
constexpr Handler kMenuClose[] = {{"MoveManager", "AAAAMenu_close"}};
// The menu panel: while it is shown the menu key only ever closes it.
constexpr std::string_view kMenuPanel = "Menu_Go";

struct Name {
    std::string_view name;
    Key key;
};

constexpr Name kNames[] = {
    {"escape", Key::Escape}, {"backspace", Key::Back}, {"m", Key::Menu},
    {"tab", Key::Reveal},    {"f11", Key::Fullscreen}, {"alt+enter", Key::Fullscreen},
    {"ctrl+q", Key::Quit},
};

// Taps the first of the controls a tap reaches now; false when none does.
bool press_first(Game& game, std::span<const Handler> handlers) {
    for (const Handler& h : handlers) {
        if (auto point = tap_point_for(game, h.component, h.name)) {
            game.tap(*point);
            return true;
        }
    }
    return false;
}

bool same_letters(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == y;
    });
}

}  // namespace

std::optional<Key> key_named(std::string_view name) {
    for (const Name& n : kNames)
        if (same_letters(name, n.name)) return n.key;
    return std::nullopt;
}

std::string key_names() {
    std::string names;
    for (const Name& n : kNames)
        names += (names.empty() ? "" : ", ") + std::string(n.name);
    return names;
}

KeyEffect press_key(Game& game, Key key) {
    switch (key) {
        case Key::Escape:
            press_first(game, kEscape);
            break;
        case Key::Back:
            press_first(game, kBack);
            break;
        case Key::Menu: {
            const SceneObject* menu = game.find_object(kMenuPanel);
            bool open = menu != nullptr && menu->shown_in_hierarchy();
            press_first(game, open ? std::span(kMenuClose) : std::span(kMenuOpen));
            break;
        }
        case Key::Reveal:
            game.reveal_controls();
            break;
        case Key::Fullscreen:
            return KeyEffect::ToggleFullscreen;
        case Key::Quit:
            game.request_quit();
            break;
    }
    return KeyEffect::None;
}

}  // namespace yashiki
