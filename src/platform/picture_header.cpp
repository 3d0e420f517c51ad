// Reading the kind and declared size of a picture file from its header.
#include "platform/picture_header.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace yashiki {

namespace {

using Kind = PictureHeader::Kind;

// Enough for any SVG root element and every fixed-place header.
constexpr std::size_t kHeaderBytes = 64 * 1024;

std::uint32_t big_endian(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::uint32_t little_endian(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

PictureHeader sized(Kind kind, double width, double height) {
    return {kind, width, height};
}

// A JPEG's size is in its start-of-frame segment, after any number of others.
PictureHeader jpeg_header(std::ifstream& in) {
    PictureHeader header{Kind::Jpeg, {}, {}};
    std::string segment(9, '\0');
    in.clear();
    in.seekg(2);
    while (in.read(segment.data(), 4) && segment[0] == '\xff') {
        auto marker = static_cast<unsigned char>(segment[1]);
        std::uint32_t length = big_endian(segment, 2, 2);
        bool frame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame && in.read(segment.data() + 4, 5))
            return sized(Kind::Jpeg, big_endian(segment, 7, 2), big_endian(segment, 5, 2));
        if (length < 2) break;
        in.seekg(length - 2, std::ios::cur);
    }
    return header;
}

PictureHeader fixed_place_header(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1a\n") && bytes.size() >= 24 &&
        bytes.substr(12, 4) == "IHDR")
        return sized(Kind::Png, big_endian(bytes, 16, 4), big_endian(bytes, 20, 4));
    if ((bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a")) && bytes.size() >= 10)
        return sized(Kind::Gif, little_endian(bytes, 6, 2), little_endian(bytes, 8, 2));
    if (bytes.starts_with("BM") && bytes.size() >= 26) {
        auto height = static_cast<std::int32_t>(little_endian(bytes, 22, 4));
        return sized(Kind::Bmp, static_cast<std::int32_t>(little_endian(bytes, 18, 4)),
                     std::abs(double(height)));
    }
    return {};
}

bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The value of attribute `name` in the attribute text of a start tag.
std::optional<std::string_view> attribute(std::string_view tag, std::string_view name) {
    std::size_t i = 0;
    while (i < tag.size()) {
        while (i < tag.size() && blank(tag[i]))
            ++i;
        std::size_t equals = tag.find('=', i);
        if (equals == std::string_view::npos) return std::nullopt;
        std::string_view key = tag.substr(i, equals - i);
        while (!key.empty() && blank(key.back()))
            key.remove_suffix(1);
        std::size_t open = tag.find_first_of("\"'", equals);
        if (open == std::string_view::npos) return std::nullopt;
        std::size_t close = tag.find(tag[open], open + 1);
        if (close == std::string_view::npos) return std::nullopt;
        if (key == name) return tag.substr(open + 1, close - open - 1);
        i = close + 1;
    }
    return std::nullopt;
}

bool digit_at(std::string_view text, std::size_t i) {
    return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

// Adds the digits from `i` on to `value`, the first `place` times its own
// value and each further one a tenth of the last (or, with `place` 0, as a
// whole number); how many digits there were.
int read_digits(std::string_view text, std::size_t& i, double& value, double place = 0) {
    int count = 0;
    for (; digit_at(text, i); ++i, ++count) {
        int digit = text[i] - '0';
        if (place == 0) {
            value = value * 10 + digit;
        } else {
            value += digit * place;
            place /= 10;
        }
    }
    return count;
}

// A number as SVG writes it (20000, -5, 2.54, 1e3), taken off the front of
// `text` after any blanks and commas. Read here rather than by std::from_chars,
// which the browser build's standard library cannot read doubles with.
std::optional<double> number_at(std::string_view& text) {
    while (!text.empty() && (blank(text.front()) || text.front() == ','))
        text.remove_prefix(1);
    std::size_t i = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
    double value = 0;
    int count = read_digits(text, i, value);
    if (i < text.size() && text[i] == '.') count += read_digits(text, ++i, value, 0.1);
    if (count == 0) return std::nullopt;
    // An exponent only when digits follow: "10em" is ten em.
    bool e = i < text.size() && (text[i] == 'e' || text[i] == 'E');
    std::size_t sign = e && i + 1 < text.size() && (text[i + 1] == '-' || text[i + 1] == '+');
    if (e && digit_at(text, i + 1 + sign)) {
        bool down = text[i + 1] == '-';
        double exponent = 0;
        i += 1 + sign;
        read_digits(text, i, exponent);
        value *= std::pow(10.0, down ? -exponent : exponent);
    }
    if (text.starts_with('-')) value = -value;
    if (!std::isfinite(value)) return std::nullopt;
    text.remove_prefix(i);
    return value;
}

// A length in pixels at 96 to the inch, as librsvg reads it; none for a
// percentage or a unit that depends on a font.
std::optional<double> pixels(std::string_view length) {
    auto value = number_at(length);
    while (!length.empty() && blank(length.back()))
        length.remove_suffix(1);
    if (!value || *value < 0) return std::nullopt;
    struct Unit {
        std::string_view name;
        double pixels;
    };
    constexpr Unit kUnits[] = {{"", 1},    {"px", 1},         {"pt", 96.0 / 72}, {"pc", 16},
                               {"in", 96}, {"cm", 96 / 2.54}, {"mm", 96 / 25.4}};
    for (const Unit& unit : kUnits)
        if (length == unit.name) return *value * unit.pixels;
    return std::nullopt;
}

std::optional<double> length_attribute(std::string_view tag, std::string_view name) {
    auto value = attribute(tag, name);
    return value ? pixels(*value) : std::nullopt;
}

// The root element's attribute text, skipping the XML declaration, comments
// and a doctype; nothing when the root is not an svg element.
std::optional<std::string_view> svg_root(std::string_view text) {
    if (text.starts_with("\xef\xbb\xbf")) text.remove_prefix(3);
    while (true) {
        while (!text.empty() && blank(text.front()))
            text.remove_prefix(1);
        if (!text.starts_with('<')) return std::nullopt;
        std::string_view close = text.starts_with("<!--") ? "-->"
                                 : text.starts_with("<?") ? "?>"
                                 : text.starts_with("<!") ? ">"
                                                          : "";
        if (close.empty()) break;
        std::size_t end = text.find(close, 2);
        if (end == std::string_view::npos) return std::nullopt;
        text.remove_prefix(end + close.size());
    }
    std::size_t name_end = text.find_first_of(" \t\r\n/>");
    if (name_end == std::string_view::npos) return std::nullopt;
    std::string_view name = text.substr(1, name_end - 1);
    if (name != "svg" && !name.ends_with(":svg")) return std::nullopt;
    std::size_t tag_end = text.find('>', name_end);
    if (tag_end == std::string_view::npos) return std::nullopt;
    return text.substr(name_end, tag_end - name_end);
}

std::string megabytes(double bytes) {
    return std::to_string(static_cast<long long>(std::ceil(bytes / (1 << 20)))) + " MB";
}

std::string whole(double pixels) {
    return std::to_string(static_cast<long long>(std::ceil(pixels)));
}

}  // namespace

std::optional<PictureHeader> svg_header(std::string_view text) {
    auto root = svg_root(text);
    if (!root) return std::nullopt;
    PictureHeader header{Kind::Svg, {}, {}};
    auto width = length_attribute(*root, "width");
    auto height = length_attribute(*root, "height");
    std::optional<double> box_width, box_height;
    if (auto box = attribute(*root, "viewBox")) {
        std::string_view numbers = *box;
        bool origin = number_at(numbers) && number_at(numbers);
        box_width = number_at(numbers);
        box_height = number_at(numbers);
        if (!origin || !box_width || !box_height || *box_width <= 0 || *box_height <= 0)
            box_width = box_height = std::nullopt;
    }
    // One length given: the other follows the viewBox's proportions.
    if (box_width && width && !height) height = *width * *box_height / *box_width;
    if (box_width && height && !width) width = *height * *box_width / *box_height;
    header.width = width ? width : box_width;
    header.height = height ? height : box_height;
    return header;
}

Expected<PictureHeader> read_picture_header(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Error{std::string("cannot be read: ") + std::strerror(errno)};
    std::string bytes(kHeaderBytes, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad()) return Error{"cannot be read"};
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.starts_with("\xff\xd8\xff")) return jpeg_header(in);
    PictureHeader header = fixed_place_header(bytes);
    if (header.kind != Kind::Unknown) return header;
    return svg_header(bytes).value_or(PictureHeader{});
}

std::optional<std::string> picture_refusal(const std::filesystem::path& file) {
    auto header = read_picture_header(file);
    if (!header) return header.error();
    if (header->kind == Kind::Unknown) return "is not an SVG, PNG, JPEG, GIF or BMP picture";
    if (!header->width || !header->height) return std::nullopt;
    double bytes = *header->width * *header->height * 4;
    if (bytes <= double(kPictureByteBudget)) return std::nullopt;
    return "is " + whole(*header->width) + " x " + whole(*header->height) +
           " pixels, which would take " + megabytes(bytes) + "; a picture may take at most " +
           megabytes(double(kPictureByteBudget));
}

}  // namespace yashiki
