// Reading plain values of scene files: numbers in range, colours, pictures, clips.
#include <cmath>
#include <limits>

#include "platform/scene_loader_internal.h"

namespace yashiki::scene_loading {

namespace {

// A placeholder with no colour of its own: a neutral grey that shows its label.
constexpr Color kPlaceholderGrey{0.5f, 0.5f, 0.5f, 1};

// Shared by the colour readers, so each wrong shape gets the same wording.
constexpr std::string_view kColorShape = R"("#rrggbb", "#rrggbbaa" or [r, g, b, a])";

Error expected(std::string_view what, const Json& got) {
    return Error{"expected " + std::string(what) + ", got " + describe(got)};
}

// Returns -1 for a character that is not a hex digit; hex_color relies on the negative value.
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Expected<Color> hex_color(const Json& value) {
    const std::string& text = value.get_ref<const std::string&>();
    // Counts the leading character plus six or eight digits. With these lengths the loop below
    // reads whole pairs and i + 1 stays inside the text.
    if (text.size() != 7 && text.size() != 9) return expected(kColorShape, value);
    // Alpha starts at 1, so a colour given with three channels is opaque.
    float channels[4] = {1, 1, 1, 1};
    // i takes 1, 3, 5 and, with alpha, 7, so i / 2 gives channels 0 to 3. In "#80ff00" the first
    // pair is 8 * 16 + 0 = 128, stored as 128 / 255, about 0.502.
    for (std::size_t i = 1; i < text.size(); i += 2) {
        int high = hex_digit(text[i]);
        int low = hex_digit(text[i + 1]);
        if (high < 0 || low < 0) return expected(kColorShape, value);
        channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Expected<Color> channel_color(const Json& value) {
    if (value.size() != 3 && value.size() != 4) return expected(kColorShape, value);
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < value.size(); ++i) {
        const Json& channel = value[i];
        // A channel that is not a number becomes -1, so the range test below rejects it with the
        // same message.
        double c = channel.is_number() ? channel.get<double>() : -1;
        // Written as a negated range so that a NaN would fail as well.
        if (!(c >= 0 && c <= 1))
            return Error{"colour channel " + std::to_string(i) +
                         " must be a number from 0 to 1, got " + describe(channel)};
        channels[i] = static_cast<float>(c);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// Needs `value` to be an object, which read_picture checks. The label is required and the colour
// optional, but a colour that is present and wrong fails the whole placeholder instead of falling
// back to grey.
std::optional<const Picture*> placeholder(const Json& value, const Where& where, LoadState& state) {
    static constexpr std::string_view kKeys[] = {"placeholder", "color"};
    check_keys(value, where, kKeys, state.problems);
    auto label_it = value.find("placeholder");
    if (label_it == value.end() || !label_it->is_string() ||
        label_it->get_ref<const std::string&>().empty()) {
        report(state, where.at("placeholder"), "a placeholder needs a label: a non-empty string");
        return std::nullopt;
    }
    Color color = kPlaceholderGrey;
    if (auto it = value.find("color"); it != value.end()) {
        auto read = color_value(*it);
        if (!read) {
            report(state, where.at("color"), read.error());
            return std::nullopt;
        }
        color = *read;
    }
    return state.assets.placeholder(label_it->get_ref<const std::string&>(), color);
}

// The file system would read a path only up to a NUL, and so find some other file.
bool usable_path(const Json& path, const Where& where, LoadState& state) {
    if (path.get_ref<const std::string&>().find('\0') == std::string::npos) return true;
    report(state, where, "an asset path may not contain a NUL character");
    return false;
}

}  // namespace

void report(LoadState& state, const Where& where, std::string_view what) {
    state.problems.add(where, what);
}

Expected<bool> bool_value(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    return expected("true or false", value);
}

// Accepts numbers the parser stored as integers. A literal with a fraction or exponent, even 2.0,
// is stored as floating point and falls through to the error.
Expected<int> int_value(const Json& value) {
    using Limits = std::numeric_limits<int>;
    if (!value.is_number()) return expected("an integer", value);
    // Tested first because is_number_integer is also true for unsigned values. Comparing as 64-bit
    // unsigned keeps a huge value from wrapping to a negative one: 2147483648 is refused, not
    // turned into -2147483648.
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max()))
            return static_cast<int>(value.get<std::uint64_t>());
    } else if (value.is_number_integer()) {
        // Read at 64 bits and narrowed after the range test, so nothing is lost in the conversion.
        std::int64_t n = value.get<std::int64_t>();
        if (n >= Limits::min() && n <= Limits::max()) return static_cast<int>(n);
    }
    return expected(
        "an integer from " + std::to_string(Limits::min()) + " to " + std::to_string(Limits::max()),
        value);
}

Expected<float> float_value(const Json& value) {
    if (!value.is_number()) return expected("a number", value);
    double n = value.get<double>();
    // Checked as a double, because converting a value outside float's range is undefined
    // behaviour. 1e39 is refused here; a value such as 0.1 is just rounded.
    if (!std::isfinite(n) || std::fabs(n) > std::numeric_limits<float>::max())
        return expected("a number within the range of a float", value);
    return static_cast<float>(n);
}

Expected<std::string> string_value(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    return expected("a string", value);
}

Expected<Color> color_value(const Json& value) {
    if (value.is_string()) return hex_color(value);
    if (value.is_array()) return channel_color(value);
    return expected(kColorShape, value);
}

// A wrong length is described by `shape`, while a bad entry is named by its index: ["a", 2] gives
// "entry 0: expected a number, got the string "a"". The first bad entry ends the reading.
Expected<std::vector<float>> floats_value(const Json& value, std::size_t min_count,
                                          std::size_t max_count, std::string_view shape) {
    if (!value.is_array() || value.size() < min_count || value.size() > max_count)
        return expected(shape, value);
    std::vector<float> numbers;
    for (std::size_t i = 0; i < value.size(); ++i) {
        auto n = float_value(value[i]);
        if (!n) return Error{"entry " + std::to_string(i) + ": " + n.error()};
        numbers.push_back(*n);
    }
    return numbers;
}

// An object is a placeholder and a string an asset path. Each failure is reported before nullopt
// is returned, so callers must not report it again.
std::optional<const Picture*> read_picture(const Json& value, const Where& where,
                                           LoadState& state) {
    if (value.is_object()) return placeholder(value, where, state);
    if (!value.is_string()) {
        report(state, where,
               expected(R"(a picture: an asset path or { "placeholder": LABEL, "color": COLOR })",
                        value)
                   .message);
        return std::nullopt;
    }
    // Must come before the asset library is asked, since the library is given the string as it
    // stands.
    if (!usable_path(value, where, state)) return std::nullopt;
    auto picture = state.assets.picture(value.get_ref<const std::string&>());
    if (!picture) {
        report(state, where, picture.error());
        return std::nullopt;
    }
    return *picture;
}

// Like read_picture but without a placeholder form: a clip has to be an asset path.
std::optional<const SoundClip*> read_clip(const Json& value, const Where& where, LoadState& state) {
    if (!value.is_string()) {
        report(state, where, expected("a sound clip: an asset path", value).message);
        return std::nullopt;
    }
    if (!usable_path(value, where, state)) return std::nullopt;
    auto clip = state.assets.clip(value.get_ref<const std::string&>());
    if (!clip) {
        report(state, where, clip.error());
        return std::nullopt;
    }
    return *clip;
}

}  // namespace yashiki::scene_loading
