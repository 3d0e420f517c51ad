// The names JavaScript knows the game by.
#include <emscripten/bind.h>

#include "frontends/web/web_game.h"

// Exposes WebGame to JavaScript through embind as a class called Game, built from one JavaScript
// object. Each entry binds a member function directly, with no wrapper between, so arguments and
// results convert by embind's own rules.
EMSCRIPTEN_BINDINGS(yashiki) {
    using yashiki::web::WebGame;
    // The strings are what the page calls: a C++ method can be renamed freely, but a changed
    // string breaks its callers at run time, not at compile time.
    emscripten::class_<WebGame>("Game")
        .constructor<emscripten::val>()
        .function("start", &WebGame::start)
        .function("tick", &WebGame::tick)
        .function("showElsewhere", &WebGame::show_elsewhere)
        .function("elsewhere", &WebGame::elsewhere)
        .function("playHereChosen", &WebGame::play_here_chosen)
        .function("press", &WebGame::press)
        .function("release", &WebGame::release)
        .function("cancelPresses", &WebGame::cancel_presses)
        .function("back", &WebGame::back)
        .function("revealControls", &WebGame::reveal_controls)
        .function("frame", &WebGame::frame)
        .function("items", &WebGame::items)
        .function("picture", &WebGame::picture)
        .function("sceneName", &WebGame::scene_name)
        .function("notice", &WebGame::notice)
        .function("reachable", &WebGame::reachable)
        .function("tapPoint", &WebGame::tap_point)
        .function("field", &WebGame::field)
        .function("shownPicture", &WebGame::shown_picture);
}
