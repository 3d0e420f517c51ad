// Running what the command line asks for: a script, a scene check, or the
// game in a window.
#include "host/command_line.h"

#include <cstdlib>
#include <iostream>
#include <vector>

#include "host/check_scene.h"
#include "host/frontend.h"
#include "host/script_runner.h"
#include "host/session.h"
#include "platform/language.h"

namespace yashiki {

namespace {

// Turns the parsed arguments into one run and that run into the process's exit code: 0 for
// success, 1 for a run that failed, 2 for arguments that did not parse. Results go to standard
// output and complaints to standard error, so the two can be redirected apart. Each mode that
// needs assets takes the folder named on the command line first, and argv0 serves only to find the
// default one.
void warn_on_stderr(std::string_view message) {
    std::cerr << "yashiki: " << message << '\n';
}

std::filesystem::path assets_for(const CommandLine& line, const char* argv0) {
    return line.assets ? *line.assets : default_assets_folder(argv0);
}

int run_script(const CommandLine& line, const char* argv0) {
    ScriptOptions options;
    options.assets = assets_for(line, argv0);
    options.save = line.save;
    options.first_scene = line.first_scene;
    options.ads = line.ads;
    // A script without a language gets the first of kLanguages, not the locale's as in play(), so
    // its result does not depend on the machine's environment.
    options.language = line.language.value_or(std::string(kLanguages[0]));
    options.print = [](const std::string& text) { std::cout << text << std::endl; };
    options.warn = warn_on_stderr;
#ifdef YASHIKI_HAS_DESKTOP
    // The lambda keeps its own copy of the path, because options is moved into the ScriptRunner
    // below and a reference into it would be left behind.
    options.make_screenshotter = [assets = options.assets] {
        return make_offscreen_screenshotter(assets);
    };
#endif
    ScriptResult result = ScriptRunner(std::move(options)).run_file(line.script);
    if (!result.passed) {
        std::cerr << result.message << '\n';
        return 1;
    }
    std::cout << result.summary() << '\n';
    return 0;
}

int check_scene(const CommandLine& line, const char* argv0) {
    // A folder named on the command line wins, then the one the scene file belongs to, then the
    // default.
    std::filesystem::path assets =
        line.assets ? *line.assets
                    : assets_of_scene_file(line.scene_file).value_or(default_assets_folder(argv0));
    if (auto error = check_scene_file(line.scene_file, assets)) {
        std::cerr << *error << '\n';
        return 1;
    }
    std::cout << line.scene_file.string() << ": ok\n";
    return 0;
}

int play([[maybe_unused]] const CommandLine& line, [[maybe_unused]] const char* argv0) {
#ifdef YASHIKI_HAS_DESKTOP
    PlayOptions options{assets_for(line, argv0), line.save,         line.first_scene,
                        line.fullscreen,         line.window_scale, line.ads};
    options.quit_after_first_frame = line.quit_after_first_frame;
    // These are in the order POSIX gives them: LC_ALL overrides LC_MESSAGES, which overrides LANG.
    // An unset variable arrives as a null pointer.
    options.language = line.language.value_or(
        locale_language(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")));
    return play_in_window(options);
#else
    warn_on_stderr("this build has no window; run a script with --script FILE (see --help)");
    return 1;
#endif
}

int run_mode(const CommandLine& line, const char* argv0) {
    switch (line.mode) {
        case CommandLine::Mode::Help:
            std::cout << usage_text();
            return 0;
        case CommandLine::Mode::Version:
            std::cout << "yashiki " << YASHIKI_VERSION << '\n';
            return 0;
        case CommandLine::Mode::Script:
            return run_script(line, argv0);
        case CommandLine::Mode::CheckScene:
            return check_scene(line, argv0);
        case CommandLine::Mode::Play:
            return play(line, argv0);
    }
    // Reached only when the mode matches no case. Leaving out a default label lets a compiler warn
    // about an enumerator that has none.
    return 1;
}

}  // namespace

int run_command_line(int argc, char** argv) {
    // Skips the program's name. With argc 0 the min keeps both ends of the range at argv, so the
    // list is empty and its start does not lie past its end.
    std::vector<std::string_view> args(argv + std::min(argc, 1), argv + argc);
    auto line = parse_command_line(args);
    if (!line) {
        warn_on_stderr(line.error());
        std::cerr << "Try 'yashiki --help'.\n";
        return 2;
    }
    int code = run_mode(*line, argc > 0 ? argv[0] : nullptr);
    // What was printed is the result (a script's prints, "script passed"):
    // output lost to a full disk is a failure, not a pass.
    if (!std::cout.flush() && code == 0) {
        warn_on_stderr("cannot write to standard output");
        return 1;
    }
    return code;
}

}  // namespace yashiki
