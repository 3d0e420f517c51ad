// Reading a picture's kind and declared size from its header, and refusing
// pictures that would take more than a picture may take once decoded.
#include "platform/picture_header.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/store_test_support.h"

namespace yashiki {
namespace {

using Kind = PictureHeader::Kind;

// An empty width or height means that the picture declares no usable size on that side.
struct SvgCase {
    const char* text;
    std::optional<double> width;
    std::optional<double> height;
};

// Lengths come out in pixels at 96 to the inch: 2in is 192, 72pt is 96 and 25.4mm is 96. A side
// without a usable length comes from the viewBox, in proportion to the other side if that one is
// given: width 600 over a 300 by 200 box gives height 400. A box with a zero side gives nothing.
// The last row puts a byte order mark, a commented-out svg tag, a prefixed root and data-width in
// the way of the real size.
const SvgCase kSvgCases[] = {
    {R"(<svg xmlns="http://www.w3.org/2000/svg" width="720" height="1280">)", 720, 1280},
    {R"(<svg width='2in' height="72pt">)", 192, 96},
    {R"(<svg width="25.4mm" height="2.54cm" viewBox="0 0 5 5">)", 96, 96},
    {R"(<svg width="100%" height="100%" viewBox="0 0 300, 200">)", 300, 200},
    {R"(<svg width="600" viewBox="0 0 300 200">)", 600, 400},
    {R"(<svg height="20000" viewBox="-5 -5 10 20">)", 10000, 20000},
    {R"(<svg viewBox="0 0 0 10">)", std::nullopt, std::nullopt},
    {R"(<svg width="10em" height="3">)", std::nullopt, 3},
    {R"(<svg>)", std::nullopt, std::nullopt},
    {R"(<svg width="1.5e3" height=" .5E+1px ">)", 1500, 5},
    {R"(<svg width="2e" height="-3" viewBox="0 0 4 4">)", 4, 4},
    {"\xef\xbb\xbf<?xml version=\"1.0\"?>\n<!-- <svg width=\"1\" height=\"1\"> -->\n"
     "<!DOCTYPE svg>\n  <svg:svg data-width=\"1\" width=\"20000\" height=\"20000\"/>",
     20000, 20000},
};

TEST(PictureHeader, AnSvgDeclaresItsSizeByItsRootsLengthsOrViewBox) {
    for (const SvgCase& c : kSvgCases) {
        auto header = svg_header(c.text);
        ASSERT_TRUE(header.has_value()) << c.text;
        EXPECT_EQ(header->kind, Kind::Svg);
        EXPECT_EQ(header->width, c.width) << c.text;
        EXPECT_EQ(header->height, c.height) << c.text;
    }
}

TEST(PictureHeader, TextWhoseRootIsNotSvgIsNoSvg) {
    // In turn: another root with an svg inside it, a bare word, empty text, a comment that never
    // ends, and a root tag cut off before its closing bracket.
    for (const char* text :
         {"<html><svg width=\"1\" height=\"1\">", "svg", "", "<!-- unclosed", "<svg width=\"1\""})
        EXPECT_FALSE(svg_header(text).has_value()) << text;
}

// Writes the highest byte first, as PNG and JPEG do. 13 becomes 00 00 00 0d, and substr(2) on the
// result leaves the low 16 bits that JPEG fields need.
std::string big(std::uint32_t v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

// The explicit length 5 keeps the three zero bytes at the end, which a plain C string would lose.
// The result is 29 bytes with no checksum or pixels, so the reader has to manage with the header
// alone.
std::string png(std::uint32_t width, std::uint32_t height) {
    // The signature and the IHDR chunk's length, type, size; decoding is never reached.
    return std::string("\x89PNG\r\n\x1a\n", 8) + big(13) + "IHDR" + big(width) + big(height) +
           std::string("\x08\x06\0\0\0", 5);
}

// A JPEG whose size comes after an application segment, as a camera's EXIF does.
std::string jpeg(std::uint16_t width, std::uint16_t height) {
    // A segment's length counts its own two bytes, hence 2 + 3000. The reader must skip by that
    // length to reach the frame.
    std::string app = "\xff\xe1" + big(2 + 3000).substr(2) + std::string(3000, 'e');
    // The frame header holds its length, the sample precision, then the height before the width.
    // Here too the explicit length keeps a zero byte inside the literal.
    std::string frame = std::string("\xff\xc0\x00\x11\x08", 5) + big(height).substr(2) +
                        big(width).substr(2) + std::string("\x03", 1);
    return std::string("\xff\xd8", 2) + app + frame;
}

struct FileCase {
    std::string bytes;
    Kind kind;
    double width;
    double height;
};

TEST(PictureHeader, RasterFilesDeclareTheirSizeInTheirHeaders) {
    yashiki::test::TempDir dir;
    // GIF and BMP store the low byte first: 20 03 is 0x0320, or 800, and 58 02 is 600. The BMP
    // height is -16, which marks rows stored from the top down, and must be reported as 16.
    const FileCase cases[] = {
        {png(20000, 30000), Kind::Png, 20000, 30000},
        {jpeg(640, 480), Kind::Jpeg, 640, 480},
        {std::string("GIF89a\x20\x03\x58\x02", 10), Kind::Gif, 800, 600},
        {"BM" + std::string(16, '\0') + std::string("\x10\0\0\0\xf0\xff\xff\xff", 8), Kind::Bmp, 16,
         16},
        {"<svg width=\"3\" height=\"4\"/>", Kind::Svg, 3, 4},
    };
    for (const FileCase& c : cases) {
        auto file = dir.path() / "picture";
        // The unnamed stream closes at the end of this statement, so the bytes are on disk before
        // the header is read. Each case overwrites the file of the one before.
        std::ofstream(file, std::ios::binary) << c.bytes;
        auto header = read_picture_header(file);
        ASSERT_TRUE(header.ok()) << header.error();
        EXPECT_EQ(header->kind, c.kind);
        EXPECT_EQ(header->width, c.width);
        EXPECT_EQ(header->height, c.height);
    }
}

TEST(PictureHeader, APictureBeyondTheBudgetIsRefusedWithItsSize) {
    yashiki::test::TempDir dir;
    struct Case {
        std::string bytes;
        std::optional<std::string> refusal;
    };
    // The cost is four bytes a pixel, shown in MB rounded up. 4096 x 4096 is exactly 64 MB and
    // passes; one more column is just over and shows as 65. The largest PNG size gives a product
    // that does not fit in 64 bits, so arithmetic that wrapped would print another figure. An SVG
    // without a size has nothing to measure and is not refused.
    const Case cases[] = {
        {png(4096, 4096), std::nullopt},
        {png(4097, 4096),
         "is 4097 x 4096 pixels, which would take 65 MB; a picture may take at most 64 MB"},
        {png(20000, 20000),
         "is 20000 x 20000 pixels, which would take 1526 MB; a picture may take at most 64 MB"},
        {png(0xffffffff, 0xffffffff),
         "is 4294967295 x 4294967295 pixels, which would take 70368744144896 MB; a picture may "
         "take at most 64 MB"},
        {"<svg viewBox=\"0 0 20000 20000\"/>",
         "is 20000 x 20000 pixels, which would take 1526 MB; a picture may take at most 64 MB"},
        {"<svg/>", std::nullopt},
        {"not a picture", "is not an SVG, PNG, JPEG, GIF or BMP picture"},
    };
    for (const Case& c : cases) {
        auto file = dir.path() / "picture";
        std::ofstream(file, std::ios::binary) << c.bytes;
        EXPECT_EQ(picture_refusal(file), c.refusal) << c.bytes.substr(0, 20);
    }
    // A file that cannot be opened is refused with the system's reason, not as an unknown kind of
    // picture.
    EXPECT_EQ(picture_refusal(dir.path() / "missing.png"),
              "cannot be read: No such file or directory");
}

}  // namespace
}  // namespace yashiki
