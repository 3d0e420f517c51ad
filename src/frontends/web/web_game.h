// The game the page holds: the session with the page's backends, pointer
// presses turned into taps, and the frames the page paints. Everything the
// page calls goes through here (bindings.cpp names it for JavaScript).
#pragma once

#include <emscripten/val.h>

#include <optional>
#include <string>

#include "frontends/desktop/tap_tracker.h"
#include "frontends/web/frame_packer.h"
#include "frontends/web/js_host.h"
#include "frontends/web/tab_guard.h"
#include "frontends/web/web_session.h"

namespace yashiki::web {

class WebGame {
  public:
    explicit WebGame(emscripten::val host);

    // Loads the title in the first of the browser's languages (navigator.languages, joined
    // by commas) that the game is drawn in; empty, or what is wrong with the game's files.
    std::string start(const std::string& languages);
    // Runs the game for this long; nothing moves while another tab saves it.
    void tick(double seconds);

    // Another tab saves the game: freezes it under the card that says so,
    // either because it was open there first or because it moved there.
    void show_elsewhere(bool moved);
    // "open-elsewhere", "moved-elsewhere", or empty while this tab plays.
    std::string elsewhere() const;
    // True once the player chose to play here; the page then takes the save
    // over and starts a new game on it, this one having stopped for good.
    bool play_here_chosen() const { return play_here_chosen_; }

    // Pointer positions are in the canvas element's pixels, as frame() was given.
    void press(double pointer, float x, float y);
    // True when the release completed a tap, which the next tick runs.
    bool release(double pointer, float x, float y);
    void cancel_presses() { taps_.cancel_all(); }
    // Taps the Back control where a finger would; false when none can be reached.
    bool back();
    // Outlines, for two seconds, every control a tap can reach now.
    void reveal_controls() { game().reveal_controls(); }

    // Packs the frame for a canvas of this many pixels; true when it changed.
    bool frame(int width, int height);
    // The packed frame (see frame_packer.h), valid until the next call into the module.
    emscripten::val items() const;
    // {key, file, label, placeholder, color: [r, g, b, a]} of a picture index, or null;
    // file is where the picture of the game's language lies under the assets folder.
    emscripten::val picture(int index) const;

    std::string scene_name() const { return game().scene().name(); }
    // The text of the notice shown, empty when none is.
    std::string notice() const { return session_.notices().text(); }
    emscripten::val reachable() const;
    // A pixel point that taps "Type.Handler" now, or null.
    emscripten::val tap_point(const std::string& handler_spec) const;
    // The field's value as JSON, or null.
    emscripten::val field(const std::string& component_spec, const std::string& name) const;
    // The picture key the named object shows, or null when it shows none.
    emscripten::val shown_picture(const std::string& object_name) const;

  private:
    Game& game() { return session_.game(); }
    const Game& game() const { return session_.game(); }
    desktop::CanvasMapping mapping() const;

    JsHost host_;
    WebSession session_;
    desktop::TapTracker taps_;
    FramePacker packer_;
    desktop::PixelSize output_;
    std::optional<TabGuard> guard_;
    bool play_here_chosen_ = false;
};

}  // namespace yashiki::web
