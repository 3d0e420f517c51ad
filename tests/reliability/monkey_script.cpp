// Writing down a monkey's play of the game scene as a script.
#include "reliability/monkey_script.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "host/session.h"
#include "reliability/monkey.h"

namespace yashiki::reliability {

namespace {

// Handlers that wipe or reset progress, or leave for the title where taps
// meant for the game scene could start a new game.
constexpr std::array<std::string_view, 5> kAvoided = {"All", "PushNewGame", "NewGameCheck_Yes",
                                                      "AAPush_Another", "Quit"};

// Needs a control with a button, since button() is dereferenced as it is. One avoided handler is
// enough to rule the control out, even when its other handlers are harmless.
bool avoided(const SceneObject& control) {
    const auto& on_tap = control.button()->on_tap;
    return std::any_of(on_tap.begin(), on_tap.end(), [](const HandlerBinding& b) {
        return std::find(kAvoided.begin(), kAvoided.end(), b.handler->name) != kAvoided.end();
    });
}

// Covers the taps at a random point, which the monkey's aiming filter does not see: one may still
// land on an avoided control. A tap that hits no control is allowed.
bool tap_allowed(const Game& game, Point point) {
    const SceneObject* control = game.control_at(point);
    return control == nullptr || !avoided(*control);
}

// The game scene on a store holding `saved`.
std::optional<std::string> start_on(Session& session, const StoreValues& saved) {
    if (auto error = session.start()) return error;
    // The scene is already running by now and has not seen these values; the restart after the
    // commit makes it load them.
    for (const auto& [key, value] : saved)
        session.store().set(key, value);
    session.store().commit();
    return session.restart();
}

}  // namespace

Expected<std::string> monkey_script(std::uint32_t seed, std::uint64_t frames,
                                    const StoreValues& saved) {
    SilentSound sound;
    RecordingBrowser browser;
    RecordingAds ads;
    SessionOptions options;
    options.assets = YASHIKI_SOURCE_ASSETS_DIR;
    options.first_scene = "GameScene";
    // As the scripted host that plays the script: the menu's Quit is there, and avoided.
    options.can_quit = true;
    Session session(options, Backends{sound, browser, ads, nullptr});
    if (auto error = start_on(session, saved)) return Error{"the game did not start: " + *error};

    Monkey monkey(seed, {.restarts = false, .irregular_frames = false, .may_aim = [](auto& c) {
                             return !avoided(c);
                         }});
    std::ostringstream script;
    script.setf(std::ios::fixed);
    script.precision(2);
    Game& game = session.game();
    for (std::uint64_t played = 0; played < frames;) {
        const MonkeyStep step = monkey.next(game);
        if (step.kind == MonkeyStep::Kind::Tap && tap_allowed(game, step.point)) {
            script << "tap " << step.point.x << ' ' << step.point.y << '\n';
            game.tap(step.point);
            game.tick(Monkey::kFrame);
            ++played;
        } else if (step.kind == MonkeyStep::Kind::Wait) {
            script << "frames " << step.frames << '\n';
            for (int n = 0; n < step.frames; ++n)
                game.tick(Monkey::kFrame);
            played += static_cast<std::uint64_t>(step.frames);
        }
    }
    return script.str();
}

std::string title_to_game(bool new_game, bool game_saved) {
    std::string lines = "wait 3\n";
    // `game_saved` has no effect here, as continuing raises no question.
    if (!new_game) return lines + "press TitleManager.PushLoadGame\nwait 5.5\n";
    lines += "press TitleManager.PushNewGame\n";
    if (game_saved) lines += "press TitleManager.NewGameCheck_Yes\n";
    return lines + "wait 5.5\n";
}

}  // namespace yashiki::reliability
