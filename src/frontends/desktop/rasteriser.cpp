// Choosing how a picture becomes pixels, and falling back to a placeholder.
#include "frontends/desktop/rasteriser.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>

#include "frontends/desktop/svg_raster.h"

namespace yashiki::desktop {

namespace {

// Turns a picture into a surface of the requested size by one of four routes: placeholder, text,
// SVG or raster image. Rasteriser::draw() picks the route, and a file route that fails is reported
// once and replaced by a placeholder in this fill.
constexpr Color kBrokenFill{0.55f, 0.22f, 0.45f, 1};

bool is_svg(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    // The cast to unsigned char matters, as tolower is undefined for negative values.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".svg";
}

}  // namespace

Expected<SurfacePtr> load_image_file(const std::filesystem::path& file, PixelSize size) {
    SurfacePtr loaded(IMG_Load(file.c_str()));
    if (!loaded) return Error{file.string() + ": " + IMG_GetError()};
    // Conversion comes before scaling because the stretch needs both surfaces in the same format.
    SurfacePtr converted(SDL_ConvertSurfaceFormat(loaded.get(), kPictureFormat, 0));
    if (!converted) return Error{file.string() + ": " + SDL_GetError()};
    if (converted->w == size.width && converted->h == size.height) return converted;
    SurfacePtr scaled = make_picture_surface(size.width, size.height);
    // The whole image is stretched to the whole target, so proportions change if the two differ.
    if (!scaled || SDL_SoftStretchLinear(converted.get(), nullptr, scaled.get(), nullptr) != 0)
        return Error{file.string() + ": cannot be scaled: " + SDL_GetError()};
    return scaled;
}

SurfacePtr Rasteriser::draw(const Picture& picture, PixelSize size) {
    if (font_.problem()) warn_once("font:", *font_.problem());
    if (picture.placeholder()) return draw_placeholder(picture.label, picture.color, size, font_);
    if (picture.text())
        return draw_text(picture.label, picture.color, picture.text_lines, size, font_);
    auto drawn = is_svg(picture.file) ? rasterise_svg(picture.file, size)
                                      : load_image_file(picture.file, size);
    if (drawn) return std::move(*drawn);
    // The warning is keyed by picture, not size, so a broken file drawn at several sizes warns
    // once.
    warn_once(picture.key, drawn.error() + "; it shows as a placeholder");
    return draw_placeholder(picture.file.filename().string(), kBrokenFill, size, font_);
}

void Rasteriser::warn_once(const std::string& key, const std::string& message) {
    // Insertion fails for a key already seen, which makes the test and the record one step.
    if (!warned_.insert(key).second) return;
    if (warn_) warn_(message);
}

}  // namespace yashiki::desktop
