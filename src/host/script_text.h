// The words of a script line, and the numbers and values written in them.
//
// A line is words separated by blanks; a word that starts with a double
// quote runs to the closing quote (JSON escapes inside), and a word that
// starts with # begins a comment that runs to the end of the line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace yashiki::script {

// Why a line did not pass: what the script asked for and what the game showed.
struct Failure {
    std::string expected;
    std::string found;
};

// A value, or the failure that stands in its way.
template <class T>
class Checked {
  public:
    Checked(T value) : state_(std::move(value)) {}
    Checked(Failure failure) : state_(std::move(failure)) {}

    explicit operator bool() const { return state_.index() == 0; }
    T& operator*() { return std::get<0>(state_); }
    const T& operator*() const { return std::get<0>(state_); }
    T* operator->() { return &std::get<0>(state_); }
    const Failure& failure() const { return std::get<1>(state_); }

  private:
    std::variant<T, Failure> state_;
};

// What a command gives back: nothing when it passed.
using Outcome = std::optional<Failure>;

struct Line {
    std::string_view text;  // the line without its comment, trimmed
    std::vector<std::string_view> words;

    // The text from word `first` to the end of the line.
    std::string_view rest(std::size_t first) const;
};

Checked<Line> split_line(std::string_view text);

// The word in quotes, for messages.
std::string in_quotes(std::string_view word);

// `what` describes the number wanted, for the failure: "a number of seconds".
Checked<int> parse_int(std::string_view word, std::string_view what);
Checked<float> parse_float(std::string_view word, std::string_view what);
// A value at the end of a line: a quoted JSON string, or the text as it stands.
Checked<std::string> parse_text(std::string_view rest);

// The shortest text that reads back as this number.
std::string number_text(float value);

// "1 argument", "3 arguments".
std::string count_of(std::size_t n, std::string_view thing);

// Text safe to print on a terminal: control characters and bytes that are not
// UTF-8 as \xNN, and at most `limit` bytes of the text, "..." marking a cut.
std::string printable(std::string_view text, std::size_t limit = std::string_view::npos);

}  // namespace yashiki::script
