// The offscreen renderer and the screenshotter built on it.
#include "frontends/desktop/offscreen.h"

#include <chrono>
#include <iostream>

#include "frontends/desktop/png_file.h"

namespace yashiki::desktop {

namespace {

double seconds_now() {
    using namespace std::chrono;
    // A steady clock does not jump when the system time is changed. Its starting point is
    // arbitrary, so only differences between two readings mean anything.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

class OffscreenScreenshotter : public Screenshotter {
  public:
    explicit OffscreenScreenshotter(std::unique_ptr<OffscreenRenderer> renderer)
        : renderer_(std::move(renderer)) {}

    // One renderer serves every save, so pictures rasterised for one screenshot can be reused by
    // the next.
    std::optional<std::string> save(const Game& game, const std::filesystem::path& png) override {
        renderer_->draw(game.draw_list(), game.scene().canvas());
        return renderer_->save_png(png);
    }

  private:
    std::unique_ptr<OffscreenRenderer> renderer_;
};

}  // namespace

void warn_on_stderr(std::string_view message) {
    std::cerr << "yashiki: warning: " << message << '\n';
}

Expected<std::unique_ptr<OffscreenRenderer>> OffscreenRenderer::create(PixelSize size, Warn warn) {
    // Checked first so that a size such as 0x1280 gets a message that names it rather than an SDL
    // error.
    if (size.empty())
        return Error{"an offscreen picture needs a size above zero, not " +
                     std::to_string(size.width) + "x" + std::to_string(size.height)};
    SurfacePtr surface = make_picture_surface(size.width, size.height);
    if (!surface) return Error{std::string("no offscreen surface: ") + SDL_GetError()};
    // The renderer draws straight into the surface's pixels without owning them. That is why
    // surface_ is declared before renderer_ and so destroyed after it.
    RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) return Error{std::string("no software renderer: ") + SDL_GetError()};
    // The constructor is private, so std::make_unique cannot call it. The object lives on the heap
    // because drawer_ holds a reference to cache_, which must not move.
    return std::unique_ptr<OffscreenRenderer>(
        new OffscreenRenderer(std::move(surface), std::move(renderer), std::move(warn)));
}

// Members are built in the order the class declares them, and that order matters: cache_ needs the
// renderer and the rasteriser, and drawer_ needs the cache.
OffscreenRenderer::OffscreenRenderer(SurfacePtr surface, RendererPtr renderer, Warn warn)
    : surface_(std::move(surface)),
      renderer_(std::move(renderer)),
      rasteriser_(std::move(warn)),
      cache_(*renderer_, rasteriser_),
      drawer_(*renderer_, cache_) {}

void OffscreenRenderer::draw(const std::vector<DrawItem>& items, Size canvas) {
    double now = seconds_now();
    drawer_.draw(items, canvas, {surface_->w, surface_->h}, now);
    // SDL may queue drawing commands until a present, and no present happens here. Without the
    // flush the surface could lack part of the frame when it is saved.
    SDL_RenderFlush(renderer_.get());
    // Trimming comes after drawing and with the same time, so the frame just drawn has already
    // used its pictures.
    cache_.trim(now);
}

std::optional<std::string> OffscreenRenderer::save_png(const std::filesystem::path& file) const {
    // The whole PNG is encoded in memory first, so an encoding failure never touches the file. The
    // encoder sees only the surface, so the file's name is added here.
    auto png = encode_png(*surface_);
    if (!png) return file.string() + ": " + png.error();
    return write_whole_file(file, *png);
}

std::unique_ptr<Screenshotter> make_offscreen_screenshotter_at(PixelSize size, Warn warn) {
    auto renderer = OffscreenRenderer::create(size, std::move(warn));
    if (!renderer) {
        std::cerr << "yashiki: screenshots cannot be drawn: " << renderer.error() << '\n';
        // Callers must be ready for null; the reason has already gone to stderr.
        return nullptr;
    }
    return std::make_unique<OffscreenScreenshotter>(std::move(*renderer));
}

}  // namespace yashiki::desktop

namespace yashiki {

// Pictures carry their own file paths, so the assets folder is not needed here.
std::unique_ptr<Screenshotter> make_offscreen_screenshotter(const std::filesystem::path&) {
    return desktop::make_offscreen_screenshotter_at(desktop::kScreenshotSize,
                                                    desktop::warn_on_stderr);
}

}  // namespace yashiki
