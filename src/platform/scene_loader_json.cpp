// Reading a scene file into a JSON document, and where problems are reported.
//
// The text is checked for excessive nesting before it is parsed, so a file of
// a million '[' costs neither memory nor stack; duplicate keys, which the
// parser would silently collapse, are found while parsing.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/scene_loader_internal.h"

namespace yashiki::scene_loading {

namespace {

// A key as a pointer segment; an absurdly long key is cut short, for the reader's sake.
std::string escaped_key(std::string_view key) {
    constexpr std::size_t kLongest = 64;
    std::string out;
    for (char c : key.substr(0, kLongest)) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return key.size() > kLongest ? out + "..." : out;
}

// A problem is one line: a control character that came from the file, in a
// key or a path, is written as \u00XX.
std::string on_one_line(std::string line) {
    constexpr char kHexDigits[] = "0123456789abcdef";
    std::string out;
    for (char c : line) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            out += {'\\', 'u', '0', '0', kHexDigits[c >> 4], kHexDigits[c & 0xf]};
        else
            out += c;
    }
    return out;
}

std::optional<std::string> read_text(const std::filesystem::path& file, const std::string& shown,
                                     Problems& problems) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        problems.add_line(shown + ": no such file");
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(file, ec)) {
        problems.add_line(shown + ": not a regular file");
        return std::nullopt;
    }
    if (std::filesystem::file_size(file, ec) > kMaxFileBytes || ec) {
        problems.add_line(shown + ": larger than " + std::to_string(kMaxFileBytes >> 20) +
                          " MiB, too large for a scene file");
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in && !in.eof()) {
        problems.add_line(shown + ": cannot be read");
        return std::nullopt;
    }
    return text;
}

std::string line_and_column(const std::string& text, std::size_t offset) {
    offset = std::min(offset, text.size());
    auto begin = text.begin();
    auto line = 1 + std::count(begin, begin + static_cast<std::ptrdiff_t>(offset), '\n');
    std::size_t line_start = offset == 0 ? std::string::npos : text.rfind('\n', offset - 1);
    std::size_t column = line_start == std::string::npos ? offset + 1 : offset - line_start;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The offset of the first bracket that opens a value nested deeper than the limit.
std::optional<std::size_t> too_deep_at(const std::string& text) {
    int depth = 0;
    bool in_string = false;
    bool escape = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (in_string) {
            if (escape)
                escape = false;
            else if (c == '\\')
                escape = true;
            else if (c == '"')
                in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonNesting) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::nullopt;
}

// The parser's own description without its "[json.exception...] parse error at ...: " prefix.
std::string parse_error_text(const char* what) {
    std::string text = what;
    if (auto bracket = text.find("] "); bracket != std::string::npos)
        text = text.substr(bracket + 2);
    if (text.starts_with("parse error"))
        if (auto colon = text.find(": "); colon != std::string::npos) text = text.substr(colon + 2);
    constexpr std::size_t kLongest = 160;
    if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
    return text;
}

// Walks the parser's events to find the first key that repeats within an
// object. A separate pass: the parser's own callback hook costs time
// quadratic in the length of an array of objects.
class DuplicateKeyFinder : public nlohmann::json_sax<Json> {
  public:
    bool null() override { return begin_value(); }
    bool boolean(bool) override { return begin_value(); }
    bool number_integer(number_integer_t) override { return begin_value(); }
    bool number_unsigned(number_unsigned_t) override { return begin_value(); }
    bool number_float(number_float_t, const string_t&) override { return begin_value(); }
    bool string(string_t&) override { return begin_value(); }
    bool binary(binary_t&) override { return begin_value(); }
    bool start_object(std::size_t) override { return begin_container(false); }
    bool start_array(std::size_t) override { return begin_container(true); }
    bool end_object() override { return end_container(); }
    bool end_array() override { return end_container(); }
    bool key(string_t& key) override {
        if (frames_.empty()) return true;
        Frame& top = frames_.back();
        top.key = key;
        if (top.keys.insert(key).second) return true;
        duplicate_ = pointer();
        return false;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

    const std::optional<std::string>& duplicate() const { return duplicate_; }

  private:
    struct Frame {
        bool array = false;
        std::size_t index = 0;
        bool started = false;
        std::string key;
        std::set<std::string, std::less<>> keys;
    };

    bool begin_value() {
        if (frames_.empty() || !frames_.back().array) return true;
        Frame& top = frames_.back();
        top.index += top.started ? 1 : 0;
        top.started = true;
        return true;
    }
    bool begin_container(bool array) {
        begin_value();
        frames_.emplace_back();
        frames_.back().array = array;
        return true;
    }
    bool end_container() {
        if (!frames_.empty()) frames_.pop_back();
        return true;
    }
    std::string pointer() const {
        Where where;
        for (const Frame& f : frames_)
            where = f.array ? where.at(f.index) : where.at(f.key);
        return where.pointer;
    }

    std::vector<Frame> frames_;
    std::optional<std::string> duplicate_;
};

}  // namespace

Where Where::at(std::string_view key) const {
    return {file, pointer + "/" + escaped_key(key)};
}

Where Where::at(std::size_t index) const {
    return {file, pointer + "/" + std::to_string(index)};
}

std::string Where::text() const {
    return pointer.empty() ? file : file + ": " + pointer;
}

void Problems::add(const Where& where, std::string_view what) {
    add_line(where.text() + ": " + std::string(what));
}

void Problems::add_line(std::string line) {
    if (full())
        dropped_ = true;
    else
        lines_.push_back(on_one_line(std::move(line)));
}

std::string Problems::joined() const {
    std::string out;
    for (const std::string& line : lines_)
        out += (out.empty() ? "" : "\n") + line;
    if (dropped_) out += "\n(further problems not shown)";
    return out;
}

std::optional<Json> read_json_file(const std::filesystem::path& file, const std::string& shown,
                                   Problems& problems) {
    std::optional<std::string> text = read_text(file, shown, problems);
    if (!text) return std::nullopt;
    // The parser takes a NUL for the end of the input and would ignore what follows.
    if (auto nul = text->find('\0'); nul != std::string::npos) {
        problems.add_line(shown + ": " + line_and_column(*text, nul) +
                          ": a NUL byte; a scene file is UTF-8 text");
        return std::nullopt;
    }
    if (auto deep = too_deep_at(*text)) {
        problems.add_line(shown + ": " + line_and_column(*text, *deep) +
                          ": values nest deeper than " + std::to_string(kMaxJsonNesting) +
                          " levels");
        return std::nullopt;
    }
    Json doc;
    try {
        doc = Json::parse(*text, nullptr, true, false);
    } catch (const Json::parse_error& e) {
        std::size_t offset = e.byte > 0 ? e.byte - 1 : 0;
        problems.add_line(shown + ": " + line_and_column(*text, offset) +
                          ": malformed JSON: " + parse_error_text(e.what()));
        return std::nullopt;
    } catch (const Json::exception& e) {
        // A number too large for a double: reported without a position.
        problems.add_line(shown + ": malformed JSON: " + parse_error_text(e.what()));
        return std::nullopt;
    }
    DuplicateKeyFinder duplicates;
    Json::sax_parse(*text, &duplicates, Json::input_format_t::json, true, false);
    if (const auto& pointer = duplicates.duplicate()) {
        problems.add(Where{shown, *pointer},
                     "this key appears twice in its object; keep one of them");
        return std::nullopt;
    }
    return doc;
}

}  // namespace yashiki::scene_loading
