// What a picture file says about itself before it is decoded: its kind and the
// pixel size it declares, read from its first bytes. Decoding allocates the
// whole picture at that size, so a file declaring 20000 x 20000 pixels would
// take gigabytes; it is refused here, by every front end and by the scene
// check, before anything is allocated.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/expected.h"

namespace yashiki {

// The most one picture may take at its own size, four bytes a pixel: the
// desktop picture cache's whole budget, so one picture can never crowd out
// every other. A 4096 x 4096 picture just fits.
inline constexpr std::size_t kPictureByteBudget = std::size_t(64) << 20;

struct PictureHeader {
    enum class Kind { Svg, Png, Jpeg, Gif, Bmp, Unknown };
    Kind kind = Kind::Unknown;
    // In pixels; none when the file declares no size (an SVG may not).
    std::optional<double> width;
    std::optional<double> height;
};

// Reads no more of the file than its header; an error only when it cannot be read.
Expected<PictureHeader> read_picture_header(const std::filesystem::path& file);

// The declared size of an SVG document's text: its root's width and height
// (in px, pt, pc, in, cm or mm), else its viewBox; nothing if not an SVG.
std::optional<PictureHeader> svg_header(std::string_view text);

// Why the file is not to be decoded: it cannot be read, is of no kind
// whose size can be read first, or declares more pixels than
// kPictureByteBudget holds. The message leaves out the file's name.
std::optional<std::string> picture_refusal(const std::filesystem::path& file);

}  // namespace yashiki
