// Reading the options of the yashiki executable.
#include <charconv>

#include "host/command_line.h"
#include "platform/assets.h"

namespace yashiki {

namespace {

using Mode = CommandLine::Mode;

// Turns the arguments into a CommandLine in one pass from left to right. Each call of one() takes
// an argument, splits off an inline "=VALUE", and sends it either through value() and with_value()
// or to flag(). The shared cursor `next` moves past whatever was consumed, including a value in
// the following argument. Results gather in `line`, and an error is returned as text, which ends
// the parse.
struct Parser {
    std::span<const std::string_view> args;
    std::size_t next = 0;
    CommandLine line;
    bool mode_given = false;

    std::optional<std::string> set_mode(Mode mode, std::string_view option) {
        // The flag is needed because `mode` starts as Play, which would otherwise clash with the
        // first mode option. Repeating the same mode is accepted: with two --script options the
        // later file wins, while --script with --help is an error.
        if (mode_given && line.mode != mode)
            return std::string(option) +
                   " cannot be combined with another of --script, "
                   "--check-scene, --help, --version";
        mode_given = true;
        line.mode = mode;
        return std::nullopt;
    }

    // The value after `option`, given as "--option VALUE" or "--option=VALUE".
    Expected<std::string_view> value(std::string_view option,
                                     std::optional<std::string_view> inline_value) {
        // An inline value is used as it stands, even if it starts with "--", but "--save=" with
        // nothing after the sign is an error.
        if (inline_value) {
            if (inline_value->empty()) return Error{std::string(option) + " needs a value"};
            return *inline_value;
        }
        // one() has already moved `next` past the option, so it points at the candidate value. A
        // word starting with "--" is read as the next option, so "--save --no-ads" reports a
        // missing value instead of saving to a file called --no-ads. A value that really starts
        // that way has to be given as "--save=--name".
        if (next == args.size() || args[next].starts_with("--"))
            return Error{std::string(option) + " needs a value"};
        return args[next++];
    }

    std::optional<std::string> window_scale(std::string_view text) {
        int n = 0;
        auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), n);
        // Three things can fail here: no number or one too big for an int sets `error`, trailing
        // text leaves `ptr` short of the end (for "3x" it stops at the x), and the range is
        // checked last. 0 is refused although it is the field's default, since it stands for
        // fitting the screen; leaving the option out gives that.
        if (error != std::errc() || ptr != text.data() + text.size() || n < 1 || n > 16)
            return "--window-scale needs a whole number from 1 to 16, not \"" + std::string(text) +
                   "\"";
        line.window_scale = n;
        return std::nullopt;
    }

    std::optional<std::string> language(std::string_view code) {
        // The check happens here so that a bad code stops the program at the command line and
        // `language` holds either nothing or a known code.
        if (!known_language(code))
            return "--language needs en or ja, not \"" + std::string(code) + "\"";
        line.language = std::string(code);
        return std::nullopt;
    }

    // Handles the options that take no value. It is reached last, so a name that matches nothing
    // here is reported as unknown.
    std::optional<std::string> flag(std::string_view option) {
        if (option == "--help") return set_mode(Mode::Help, option);
        if (option == "--version") return set_mode(Mode::Version, option);
        if (option == "--fullscreen")
            line.fullscreen = true;
        else if (option == "--no-ads")
            line.ads = false;
        else if (option == "--quit-after-first-frame")
            line.quit_after_first_frame = true;
        else
            return "unknown option \"" + std::string(option) + "\"";
        return std::nullopt;
    }

    // Expects an option from the list in one(). A name added to that list but not handled here
    // would fall through to the end and be accepted without effect, so the two must change
    // together.
    std::optional<std::string> with_value(std::string_view option, std::string_view v) {
        if (option == "--script") {
            line.script = v;
            return set_mode(Mode::Script, option);
        }
        if (option == "--check-scene") {
            line.scene_file = v;
            return set_mode(Mode::CheckScene, option);
        }
        if (option == "--save")
            line.save = v;
        else if (option == "--scene")
            line.first_scene = v;
        else if (option == "--assets")
            line.assets = v;
        else if (option == "--window-scale")
            return window_scale(v);
        else if (option == "--language")
            return language(v);
        return std::nullopt;
    }

    std::optional<std::string> one() {
        std::string_view arg = args[next++];
        std::optional<std::string_view> inline_value;
        // Only the first '=' splits, so "--save=a=b" gives the option --save and the value "a=b".
        // An argument without the leading dashes is left whole, so "a=b" is reported in full as
        // unexpected.
        if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            inline_value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        for (std::string_view option : {"--script", "--check-scene", "--save", "--scene",
                                        "--assets", "--window-scale", "--language"}) {
            // The whole name must match; shortened options are not accepted.
            if (arg != option) continue;
            auto v = value(option, inline_value);
            if (!v) return v.error();
            return with_value(option, *v);
        }
        // No option with a value matched, so an inline value is an error here: "--fullscreen=1" is
        // refused and not read as true.
        if (inline_value) return std::string(arg) + " takes no value";
        if (!arg.starts_with("--")) return "unexpected argument \"" + std::string(arg) + "\"";
        return flag(arg);
    }
};

}  // namespace

Expected<CommandLine> parse_command_line(std::span<const std::string_view> args) {
    Parser parser{args, 0, {}, false};
    // Every call to one() consumes at least one argument, so the loop ends. The first error
    // discards everything read so far.
    while (parser.next < args.size())
        if (auto error = parser.one()) return Error{*error};
    // The CommandLine copies text into its own strings and paths, so it does not depend on `args`
    // staying alive.
    return parser.line;
}

std::string usage_text() {
    // The option names, the range 1 to 16 and the language codes are written out by hand, so a
    // change to the parser's checks needs the same change here.
    return R"(Usage:
  yashiki [OPTIONS]                      play in a window
  yashiki --script FILE [OPTIONS]        run a script without a window
  yashiki --check-scene FILE [--assets DIR]
                                         check a scene file and exit 0 if it loads

Options:
  --assets DIR        the assets folder (default: $YASHIKI_ASSETS, else the one
                      beside the program or installed with it, ../share/yashiki;
                      for --check-scene, the folder above the file's scenes/ folder)
  --save PATH         the save file (default: in a window, the per-user data
                      folder; with --script, a store in memory)
  --scene NAME        start at this scene instead of TitleScene
  --fullscreen        play full screen
  --window-scale N    size the window N times (1 to 16) its base size instead
                      of fitting it to the screen (never larger than the screen)
  --no-ads            show no adverts
  --language CODE     draw the game in English (en) or Japanese (ja); without
                      it a window follows LC_ALL, LC_MESSAGES or LANG, and a
                      script draws English
  --quit-after-first-frame
                      quit once the first frame is shown (to time the start)
  --help              show this help
  --version           show the version

Keys in the window:
  Escape             close what is open on top; with nothing open, go back
  Backspace          go back
  M                  open or close the menu
  Tab                outline for two seconds what can be clicked
  F11, Alt+Enter     full screen, or back to the window
  Ctrl+Q             quit, with the progress saved (as the menu's Quit does)

Files:
  $XDG_DATA_HOME/yashiki/save.db          the progress (else ~/.local/share/...)
  $XDG_CONFIG_HOME/yashiki/settings.json  volumes, mute, full screen, the window
                                          (else ~/.config/...)

A script has one command a line; # starts a comment. Commands:
  press Component.Handler      tap a control bound to the handler where a tap reaches it
  tap X Y                      tap a canvas point (origin at the centre, y up)
  key NAME                     press a key: escape, backspace, m, tab, f11, alt+enter,
                               ctrl+q (which ends the game and the script)
  wait SECONDS | frames N      run frames at 60 a second
  expect Component.field VALUE | expect shown|hidden REF
  expect position REF X Y Z | expect picture REF Component.list[i]
  expect played Component.clip | expect silent | expect opened [ADDRESS]
  expect advert EVENT | expect reachable|unreachable Component.Handler
  set Component.field VALUE    assign a field at once
  print Component.field | print state
  restart                      end as a kill would and start again on the same save
  screenshot FILE.png          draw the screen (needs the desktop renderer)
)";
}

}  // namespace yashiki
