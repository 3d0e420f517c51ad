// librsvg and cairo behind one function.
#include "frontends/desktop/svg_raster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cctype>
#include <memory>
#include <string>

namespace yashiki::desktop {

namespace {

// Renders an SVG with librsvg into a cairo image, then copies it pixel by pixel into an SDL
// surface of the same size. The copy also changes the alpha convention, since cairo stores colours
// multiplied by alpha and SDL's blend mode expects them straight. Each step that fails returns an
// Error naming the file, and the handles free whatever was made up to then.
struct CairoRelease {
    void operator()(cairo_surface_t* p) const { cairo_surface_destroy(p); }
    void operator()(cairo_t* p) const { cairo_destroy(p); }
    void operator()(RsvgHandle* p) const { g_object_unref(p); }
};
using CairoSurfacePtr = std::unique_ptr<cairo_surface_t, CairoRelease>;
using CairoPtr = std::unique_ptr<cairo_t, CairoRelease>;
using HandlePtr = std::unique_ptr<RsvgHandle, CairoRelease>;

Error gerror_message(const std::filesystem::path& file, GError* error) {
    // The text is copied before the GError that owns it is freed. A failure without a GError gets
    // a general reason.
    std::string reason = error ? error->message : "cannot be drawn";
    if (error) g_error_free(error);
    // librsvg's parse errors end in a line break.
    while (!reason.empty() && std::isspace(static_cast<unsigned char>(reason.back())))
        reason.pop_back();
    return Error{file.string() + ": " + reason};
}

std::uint32_t channel(std::uint32_t argb, int shift, std::uint32_t alpha) {
    std::uint32_t c = (argb >> shift) & 0xff;
    // Adding half of alpha makes the integer division round to nearest: with c 64 and alpha 128,
    // (16320 + 64) / 128 is 128. Alpha must not be 0 here, which unpremultiplied sees to.
    std::uint32_t straight = (c * 255 + alpha / 2) / alpha;
    // A colour above its alpha would pass 255 and spill into the neighbouring channel once
    // shifted: 130 at alpha 128 gives 259, cut to 255.
    return (straight > 255 ? 255 : straight) << shift;
}

// Copies cairo's rows (whose stride may be padded) into the SDL surface.
void copy_unpremultiplied(cairo_surface_t* from, SDL_Surface& to) {
    // Cairo may hold back drawing, so it has to be flushed before its pixels are read directly.
    cairo_surface_flush(from);
    const unsigned char* rows = cairo_image_surface_get_data(from);
    int stride = cairo_image_surface_get_stride(from);
    for (int y = 0; y < to.h; ++y) {
        auto* in = reinterpret_cast<const std::uint32_t*>(rows + y * stride);
        auto* out =
            reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(to.pixels) + y * to.pitch);
        for (int x = 0; x < to.w; ++x)
            out[x] = unpremultiplied(in[x]);
    }
}

}  // namespace

std::uint32_t unpremultiplied(std::uint32_t argb) {
    std::uint32_t alpha = argb >> 24;
    // Alpha 0 would divide by zero and carries no colour anyway; at 255 both conventions agree, so
    // the pixel passes unchanged.
    if (alpha == 0) return 0;
    if (alpha == 255) return argb;
    return (alpha << 24) | channel(argb, 16, alpha) | channel(argb, 8, alpha) |
           channel(argb, 0, alpha);
}

Expected<SurfacePtr> rasterise_svg(const std::filesystem::path& file, PixelSize size) {
    if (size.empty()) return Error{file.string() + ": nothing to draw at an empty size"};
    GError* error = nullptr;
    HandlePtr handle(rsvg_handle_new_from_file(file.c_str(), &error));
    if (!handle) return gerror_message(file, error);

    CairoSurfacePtr image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height));
    // Cairo returns a surface object even on failure, never null, so only its status tells.
    if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS)
        return Error{file.string() + ": no memory for a " + std::to_string(size.width) + "x" +
                     std::to_string(size.height) + " image"};
    CairoPtr cr(cairo_create(image.get()));
    RsvgRectangle viewport{0, 0, double(size.width), double(size.height)};
    if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error))
        return gerror_message(file, error);

    SurfacePtr surface = make_picture_surface(size.width, size.height);
    if (!surface) return Error{file.string() + ": " + SDL_GetError()};
    copy_unpremultiplied(image.get(), *surface);
    return surface;
}

}  // namespace yashiki::desktop
