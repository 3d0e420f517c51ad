// Running a script line by line and reporting the first line that fails.
#include "host/script_runner.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "host/script_commands.h"

namespace yashiki {

namespace {

// How much of a line, and of what was expected and found, a failure quotes:
// enough to find the line, never a flood on the terminal.
constexpr std::size_t kQuotedLine = 120;
constexpr std::size_t kQuotedDetail = 400;

// End means there was no further line, while Broken means reading failed and errno holds the
// reason. After TooLong the argument holds only the start of the line, which is enough to quote.
enum class Read { Line, End, TooLong, Broken };
// Puts the next line of the script in its argument.
using NextLine = std::function<Read(std::string&)>;

// A line of nothing but blanks gives an empty view, which also keeps the length sum below from
// running on npos. The carriage return counts as blank, so a script with CRLF line ends is quoted
// without a trailing \x0d.
std::string_view trimmed(std::string_view line) {
    auto first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

std::string failure_message(std::string_view name, int number, std::string_view line,
                            const script::Failure& failure) {
    return script::printable(name) + ":" + std::to_string(number) + ": " +
           script::printable(trimmed(line), kQuotedLine) +
           "\n  expected: " + script::printable(failure.expected, kQuotedDetail) +
           "\n  found: " + script::printable(failure.found, kQuotedDetail);
}

// When the line cannot be split, `blank` keeps the false the caller gave it, so a malformed line
// is still counted as a command.
script::Outcome run_text_line(script::Context& context, std::string_view text, bool& blank) {
    auto line = script::split_line(text);
    if (!line) return line.failure();
    blank = line->words.empty();
    if (blank) return std::nullopt;
    return script::run_line(context, *line);
}

script::Failure too_long() {
    return {"a line of at most " + std::to_string(ScriptRunner::kLongestLine) + " bytes",
            "a longer line"};
}

ScriptResult run_lines(const ScriptOptions& options, std::string_view name, const NextLine& next) {
    ScriptResult result;
    script::Context context(options, result);
    // A failed start returns with `line` still 0, which tells it apart from a failure on a line of
    // the script.
    if (auto error = context.start()) {
        result.message = script::printable(name) + ": cannot start at scene \"" +
                         script::printable(options.first_scene, kQuotedLine) + "\": " + *error;
        return result;
    }
    std::string line;
    for (int number = 1;; ++number) {
        Read read = next(line);
        if (read == Read::End) break;
        if (read == Read::Broken) {
            result.line = number;
            result.message = script::printable(name) + ":" + std::to_string(number) +
                             ": cannot be read: " + std::strerror(errno);
            return result;
        }
        bool blank = false;
        // An overlong line is never split or run. It fails with `blank` still false, so it goes
        // through the same counting and message as any failing command.
        script::Outcome outcome =
            read == Read::TooLong ? too_long() : run_text_line(context, line, blank);
        if (!blank) ++result.commands;
        if (outcome) {
            result.line = number;
            result.message = failure_message(name, number, line, *outcome);
            return result;
        }
        // Looked at only after the outcome, so a line that fails on the frame where the game quits
        // is reported as a failure, not as a quit.
        if (context.quit()) {
            result.quit_line = number;
            break;
        }
    }
    // Reached at the end of the script and after a quit alike; a script with no commands passes
    // too.
    result.passed = true;
    return result;
}

// The reader keeps a view, so the text must outlive it, and its position lives in the lambda
// between calls. The text "a\n" gives "a", then an empty line once begin is 2, the text's size,
// and End once begin is 3. Empty text gives one empty line.
NextLine lines_of_text(std::string_view text) {
    return [text, begin = std::size_t(0)](std::string& line) mutable {
        if (begin > text.size()) return Read::End;
        std::size_t end = std::min(text.find('\n', begin), text.size());
        std::size_t length = end - begin;
        // Copies at most the longest line allowed, while the test below uses the full length, so a
        // cut line is still reported as TooLong.
        line.assign(text.substr(begin, std::min(length, ScriptRunner::kLongestLine)));
        begin = end + 1;
        return length > ScriptRunner::kLongestLine ? Read::TooLong : Read::Line;
    };
}

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, CloseFile>;

// Reads no further than the longest line allows, so a file without line
// breaks, however large, ends the script at once.
Read next_line_of(std::FILE* file, std::string& line) {
    line.clear();
    int c = 0;
    while ((c = std::getc(file)) != EOF && c != '\n') {
        // Tested before the byte is added, so a line of exactly kLongestLine bytes passes and one
        // byte more fails. The rest of that line stays unread in the file, so the caller must stop
        // here instead of asking for the next line.
        if (line.size() == ScriptRunner::kLongestLine) return Read::TooLong;
        line.push_back(static_cast<char>(c));
    }
    // getc returns EOF for an error as well as for the end, so the error is asked about first;
    // otherwise a failed read would pass for the end of the script.
    if (std::ferror(file)) return Read::Broken;
    // A last line without a line break still counts as a line. End needs both EOF and nothing
    // read.
    return c == EOF && line.empty() ? Read::End : Read::Line;
}

std::string kind_of(std::filesystem::file_type type) {
    using enum std::filesystem::file_type;
    switch (type) {
        case directory:
            return "a directory";
        case fifo:
            return "a named pipe";
        case socket:
            return "a socket";
        case character:
            return "a character device";
        case block:
            return "a block device";
        default:
            return "not a regular file";
    }
}

// Why the file cannot be a script: it is missing, unreadable or not a regular file.
std::optional<std::string> not_a_script(const std::filesystem::path& file) {
    std::error_code ec;
    // status follows symbolic links, so a link to a regular file is accepted and a link to a
    // directory is refused as a directory.
    std::filesystem::file_status status = std::filesystem::status(file, ec);
    if (ec) return "cannot be read: " + ec.message();
    if (status.type() != std::filesystem::file_type::regular)
        return "is " + kind_of(status.type()) + "; a script must be a regular file";
    return std::nullopt;
}

ScriptResult unreadable(const std::filesystem::path& file, const std::string& why) {
    ScriptResult result;
    result.message = script::printable(file.string()) + ": " + why;
    return result;
}

}  // namespace

std::string ScriptResult::summary() const {
    std::string quit = quit_line > 0 ? "; the game quit at line " + std::to_string(quit_line) : "";
    return "script passed: " + script::count_of(static_cast<std::size_t>(commands), "command") +
           ", " + script::count_of(frames, "frame") + quit;
}

ScriptResult ScriptRunner::run(std::string_view text, std::string_view name) const {
    return run_lines(options_, name, lines_of_text(text));
}

ScriptResult ScriptRunner::run_file(const std::filesystem::path& file) const {
    // Checked before opening: opening a named pipe would wait for a writer.
    if (auto why = not_a_script(file)) return unreadable(file, *why);
    // The pointer closes the file on each way out of this function, and a null from fopen never
    // reaches fclose.
    FilePtr in(std::fopen(file.c_str(), "rb"));
    if (!in) return unreadable(file, std::string("cannot be read: ") + std::strerror(errno));
    return run_lines(options_, file.string(),
                     [&in](std::string& line) { return next_line_of(in.get(), line); });
}

}  // namespace yashiki
