// Drawing frames without a window: SDL's software renderer into a surface,
// saved as PNG. Needs no display and no video driver.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frontends/desktop/draw_list_renderer.h"
#include "frontends/desktop/picture_cache.h"
#include "frontends/desktop/rasteriser.h"
#include "frontends/desktop/sdl_handles.h"
#include "host/frontend.h"
#include "platform/expected.h"

namespace yashiki::desktop {

// A phone's portrait screen in pixels.
inline constexpr PixelSize kScreenshotSize{720, 1280};

class OffscreenRenderer {
  public:
    static Expected<std::unique_ptr<OffscreenRenderer>> create(PixelSize size, Warn warn);

    // Draws a frame; its pixels stay in surface() until the next one.
    void draw(const std::vector<DrawItem>& items, Size canvas);
    const SDL_Surface& surface() const { return *surface_; }
    // An error message, or nothing when the whole file was written; a failed
    // write leaves whatever was at `file` before.
    std::optional<std::string> save_png(const std::filesystem::path& file) const;

  private:
    OffscreenRenderer(SurfacePtr surface, RendererPtr renderer, Warn warn);

    SurfacePtr surface_;
    RendererPtr renderer_;
    Rasteriser rasteriser_;
    PictureCache cache_;
    DrawListRenderer drawer_;
};

// The screenshotter of the scripted host, drawing at `size`.
std::unique_ptr<Screenshotter> make_offscreen_screenshotter_at(PixelSize size, Warn warn);

// Prints a warning line to stderr; the front end's default for warnings.
void warn_on_stderr(std::string_view message);

}  // namespace yashiki::desktop
