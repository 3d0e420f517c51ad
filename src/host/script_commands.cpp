// The commands that drive the game: press, tap, key, wait, frames, set,
// print, restart, screenshot and language.
#include "host/script_commands.h"

#include <cmath>
#include <limits>

#include "host/script_reach.h"
#include "shell/keys.h"

namespace yashiki::script {

namespace {

// Carries out one script line at a time. run_line looks up the first word in kCommands, checks the
// argument count and calls the command's function with the Context, which holds the running game.
// An empty Outcome is success; a Failure pairs what was wanted with what was found. Commands that
// give input also run a frame, so the game has moved on before the next line is read.
constexpr std::size_t kAny = std::numeric_limits<std::size_t>::max();

Outcome tap_and_frame(Context& context, Point point) {
    context.game().tap(point);
    return context.run_frames(1);
}

// The frames in `seconds`, rounded; a wait longer than any script may run
// counts as the most there can be, so it fails rather than wrapping around.
std::uint64_t frames_in(float seconds) {
    // With the 60 frames a second that the help text gives, "wait 0.51" is 30.6 frames and runs
    // 31.
    const double frames = std::round(seconds / Context::kFrameSeconds);
    // This is 2 to the power 63. Converting a double too large for the integer type is undefined,
    // so anything from here up is replaced by the largest count instead of being cast.
    constexpr double kBeyondAnyScript = 0x1p63;
    return frames < kBeyondAnyScript ? static_cast<std::uint64_t>(frames)
                                     : std::numeric_limits<std::uint64_t>::max();
}

Outcome press(Context& context, const Line& line) {
    // There are two ways to fail: the search itself gives an error, or it succeeds without a
    // point, and then `why_not` says what keeps a tap from reaching the control.
    auto reach = find_reach(context.world(), line.words[1]);
    if (!reach) return reach.failure();
    if (!reach->point)
        return Failure{"a control bound to " + std::string(line.words[1]) + " that a tap can reach",
                       reach->why_not};
    return tap_and_frame(context, *reach->point);
}

Outcome tap(Context& context, const Line& line) {
    auto x = parse_float(line.words[1], "an x coordinate");
    if (!x) return x.failure();
    auto y = parse_float(line.words[2], "a y coordinate");
    if (!y) return y.failure();
    return tap_and_frame(context, {*x, *y});
}

// A key goes where the window's keys go; full screen means nothing without a window.
Outcome key(Context& context, const Line& line) {
    auto pressed = key_named(line.words[1]);
    if (!pressed) return Failure{"a key: " + key_names(), in_quotes(line.words[1])};
    press_key(context.game(), *pressed);
    return context.run_frames(1);
}

Outcome wait(Context& context, const Line& line) {
    auto seconds = parse_float(line.words[1], "a number of seconds, 0 or more");
    if (!seconds) return seconds.failure();
    // Refused before frames_in, whose cast to an unsigned count is not defined for negative
    // values.
    if (*seconds < 0) return Failure{"a number of seconds, 0 or more", in_quotes(line.words[1])};
    return context.run_frames(frames_in(*seconds));
}

Outcome frames(Context& context, const Line& line) {
    auto count = parse_int(line.words[1], "a whole number of frames, 0 or more");
    if (!count) return count.failure();
    // Must come before the cast, which would turn -1 into 18446744073709551615 frames.
    if (*count < 0) return Failure{"a whole number of frames, 0 or more", in_quotes(line.words[1])};
    return context.run_frames(static_cast<std::uint64_t>(*count));
}

Outcome set(Context& context, const Line& line) {
    auto field = resolve_field(context.world(), line.words[1]);
    if (!field) return field.failure();
    // The value is everything from the third word on, so it may contain spaces; this is why the
    // table sets no upper limit for set.
    return set_value(context.world(), *field, line.rest(2));
}

Outcome print(Context& context, const Line& line) {
    // "state" is tested before any field lookup, so it always means the whole state.
    if (line.words[1] == "state") {
        context.print(state_json(context.world()));
        return std::nullopt;
    }
    auto field = resolve_field(context.world(), line.words[1]);
    if (!field) return field.failure();
    context.print(field->written + " = " + display(context.world(), *field));
    return std::nullopt;
}

Outcome restart(Context& context, const Line&) {
    if (auto error = context.restart())
        return Failure{"the game to start again at scene " + in_quotes(context.first_scene()),
                       *error};
    return std::nullopt;
}

Outcome screenshot(Context& context, const Line& line) {
    Screenshotter* renderer = context.screenshotter();
    // A missing renderer fails the line, so a script that asks for a picture cannot pass without
    // one.
    if (renderer == nullptr)
        return Failure{"a picture of the screen",
                       "screenshot needs the desktop renderer; this build has none"};
    std::filesystem::path file(line.words[1]);
    if (auto error = renderer->save(context.game(), file))
        return Failure{"a picture of the screen in " + file.string(), *error};
    return std::nullopt;
}

// Draws the game in another language from the next frame on, as a player's switch does.
Outcome language(Context& context, const Line& line) {
    if (auto refused = context.assets().set_language(line.words[1]))
        return Failure{"a language the game is drawn in (en or ja)", *refused};
    return std::nullopt;
}

Outcome expect(Context& context, const Line& line) {
    return run_expect(context, line);
}

// Each row gives the name, the usage shown on a wrong count, the fewest and most arguments,
// whether begin_command and end_command surround the run, and the function. The counts are what
// let the functions index `words` without checking, so a function that reads another word needs
// its minimum raised.
constexpr Command kCommands[] = {
    {"press", "press Component.Handler", 1, 1, true, press},
    {"tap", "tap X Y", 2, 2, true, tap},
    {"key", "key NAME", 1, 1, true, key},
    {"wait", "wait SECONDS", 1, 1, true, wait},
    {"frames", "frames N", 1, 1, true, frames},
    {"expect", "expect WHAT ...", 1, kAny, false, expect},
    {"set", "set Component.field VALUE", 2, kAny, true, set},
    {"print", "print Component.field, or print state", 1, 1, true, print},
    {"restart", "restart", 0, 0, true, restart},
    {"screenshot", "screenshot FILE.png", 1, 1, true, screenshot},
    {"language", "language CODE", 1, 1, false, language},
};

std::string command_names() {
    std::string names;
    for (const Command& c : kCommands)
        names += (names.empty() ? "" : ", ") + std::string(c.name);
    return names;
}

}  // namespace

Outcome check_arguments(const Command& command, const Line& line, std::size_t first_arg) {
    // `first_arg` is the index of the first word that counts as an argument: "tap 3 4" has three
    // words, and with 1 here that gives 2. It must not exceed the number of words, as the unsigned
    // subtraction would wrap.
    std::size_t given = line.words.size() - first_arg;
    if (given >= command.min_args && given <= command.max_args) return std::nullopt;
    return Failure{std::string(command.usage), count_of(given, "argument")};
}

Outcome run_line(Context& context, const Line& line) {
    // The line must have at least one word, since words[0] is read without a check.
    for (const Command& command : kCommands) {
        if (command.name != line.words[0]) continue;
        if (auto bad = check_arguments(command, line, 1)) return bad;
        if (command.opens_window) context.begin_command();
        Outcome outcome = command.run(context, line);
        // The outcome is held back until after this call, so a command that fails is still closed.
        if (command.opens_window) context.end_command();
        return outcome;
    }
    return Failure{"a command: " + command_names(), in_quotes(line.words[0])};
}

}  // namespace yashiki::script
