// Draws a game's draw list with an SDL renderer: the bars, the canvas, then
// every item back to front through its clip. The window and the offscreen
// screenshots share this code, so a screenshot shows what a player sees.
#pragma once

#include <vector>

#include "frontends/desktop/canvas_mapping.h"
#include "frontends/desktop/picture_cache.h"
#include "frontends/desktop/sdl_handles.h"
#include "platform/render_model.h"

namespace yashiki::desktop {

struct Palette {
    SDL_Color bars{18, 18, 20, 255};
    SDL_Color canvas{0, 0, 0, 255};
};

class DrawListRenderer {
  public:
    DrawListRenderer(SDL_Renderer& renderer, PictureCache& cache, Palette palette = {})
        : renderer_(renderer), cache_(cache), palette_(palette) {}

    // Draws one frame at time `now` (seconds, for the cache); does not present it.
    void draw(const std::vector<DrawItem>& items, Size canvas, PixelSize output, double now);

  private:
    void draw_item(const DrawItem& item, const CanvasMapping& mapping, const PixelRect& viewport);
    void fill(const PixelRect& rect, SDL_Color colour);

    SDL_Renderer& renderer_;
    PictureCache& cache_;
    Palette palette_;
};

// Whether two draw lists would put the same pixels on the screen.
bool same_draw_list(const std::vector<DrawItem>& a, const std::vector<DrawItem>& b);

}  // namespace yashiki::desktop
