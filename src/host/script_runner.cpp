// Running a script line by line and reporting the first line that fails.
#include "host/script_runner.h"

#include <fstream>
#include <sstream>

#include "host/script_commands.h"

namespace yashiki {

namespace {

// The second search cannot fail, because the first has already found a character that is not
// blank. For "  tap A\r" first is 2 and the carriage return is dropped.
std::string_view trimmed(std::string_view line) {
    auto first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

std::string failure_message(std::string_view name, int number, std::string_view line,
                            const script::Failure& failure) {
    return std::string(name) + ":" + std::to_string(number) + ": " + std::string(trimmed(line)) +
           "\n  expected: " + failure.expected + "\n  found: " + failure.found;
}

// When the line cannot be split, `blank` keeps the false its caller set, so a malformed line
// counts as a command and not as an empty one.
script::Outcome run_text_line(script::Context& context, std::string_view text, bool& blank) {
    auto line = script::split_line(text);
    if (!line) return line.failure();
    blank = line->words.empty();
    if (blank) return std::nullopt;
    return script::run_line(context, *line);
}

}  // namespace

std::string ScriptResult::summary() const {
    return "script passed: " + script::count_of(static_cast<std::size_t>(commands), "command") +
           ", " + script::count_of(frames, "frame");
}

ScriptResult ScriptRunner::run(std::string_view text, std::string_view name) const {
    ScriptResult result;
    script::Context context(options_, result);
    // A failed start leaves `line` at 0, since no script line is to blame.
    if (auto error = context.start()) {
        result.message = std::string(name) + ": cannot start at scene \"" + options_.first_scene +
                         "\": " + *error;
        return result;
    }
    int number = 0;
    // The bound is inclusive, so text that ends in a newline gives one last empty line, which
    // counts as blank. `begin` then becomes size + 1 and the loop stops.
    for (std::size_t begin = 0; begin <= text.size();) {
        // Without a further newline `find` gives npos, the largest size, so the minimum is the end
        // of the text.
        std::size_t end = std::min(text.find('\n', begin), text.size());
        std::string_view line = text.substr(begin, end - begin);
        begin = end + 1;
        ++number;
        bool blank = false;
        script::Outcome outcome = run_text_line(context, line, blank);
        // Counting comes before the failure check, so the total includes the failing command.
        if (!blank) ++result.commands;
        if (outcome) {
            result.line = number;
            result.message = failure_message(name, number, line, *outcome);
            return result;
        }
    }
    result.passed = true;
    return result;
}

ScriptResult ScriptRunner::run_file(const std::filesystem::path& file) const {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        ScriptResult result;
        result.message = file.string() + ": cannot be read";
        return result;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return run(text.str(), file.string());
}

}  // namespace yashiki
