// Drawing the draw list: mapping, clipping, tinting.
#include "frontends/desktop/draw_list_renderer.h"

#include <algorithm>
#include <cmath>

namespace yashiki::desktop {

namespace {

// Turns a draw list into SDL calls and leaves the present to the caller. draw() clears the output
// to the bar colour, fills the viewport with the canvas colour, then paints the items in list
// order, so later ones cover earlier ones. An item's rectangles are mapped from canvas to pixels,
// and it becomes either a flat fill or a cached texture tinted with its colour.
Uint8 byte(float channel) {
    // Clamping first keeps the cast in range: 1.2 gives 255, and 0.5 gives 127.5, which rounds to
    // 128.
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

SDL_Rect sdl_rect(const PixelRect& r) {
    return {r.x, r.y, r.width, r.height};
}

SDL_Color straight_colour(const Color& c) {
    return {byte(c.r), byte(c.g), byte(c.b), byte(clamped_alpha(c.a))};
}

}  // namespace

void DrawListRenderer::draw(const std::vector<DrawItem>& items, Size canvas, PixelSize output,
                            double now) {
    cache_.begin_frame(now);
    CanvasMapping mapping(canvas, output);
    PixelRect viewport = mapping.viewport();
    // Filling the canvas honours the clip, so one left over from earlier drawing has to go first.
    SDL_RenderSetClipRect(&renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&renderer_, palette_.bars.r, palette_.bars.g, palette_.bars.b, 255);
    SDL_RenderClear(&renderer_);
    if (viewport.empty()) return;
    fill(viewport, palette_.canvas);
    for (const DrawItem& item : items)
        draw_item(item, mapping, viewport);
    SDL_RenderSetClipRect(&renderer_, nullptr);
}

void DrawListRenderer::fill(const PixelRect& rect, SDL_Color colour) {
    SDL_Rect r = sdl_rect(rect);
    // An opaque fill is a plain copy, which the software renderer does far faster.
    SDL_SetRenderDrawBlendMode(&renderer_,
                               colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&renderer_, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRect(&renderer_, &r);
}

void DrawListRenderer::draw_item(const DrawItem& item, const CanvasMapping& mapping,
                                 const PixelRect& viewport) {
    SDL_Color colour = straight_colour(item.color);
    // A fully transparent item (a fade at rest) puts no pixel on the screen.
    if (colour.a == 0) return;
    // Limiting the clip to the viewport keeps an item that overhangs the canvas from painting over
    // the bars.
    PixelRect clip = mapping.to_pixels(item.clip).intersect(viewport);
    PixelRect dest = mapping.to_pixels(item.rect);
    // Items wholly outside their clip stop here, before the cache is asked for a texture nobody
    // would see.
    if (clip.empty() || dest.empty() || dest.intersect(clip).empty()) return;
    SDL_Rect sdl_clip = sdl_rect(clip);
    SDL_RenderSetClipRect(&renderer_, &sdl_clip);
    if (item.picture == nullptr) {
        fill(dest, colour);
        return;
    }
    SDL_Texture* texture = cache_.texture(*item.picture, dest.size());
    if (texture == nullptr) return;
    // These settings stay on the texture, and several items may share it, so they are set before
    // every copy, even for plain white.
    SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(texture, colour.a);
    SDL_Rect sdl_dest = sdl_rect(dest);
    SDL_RenderCopy(&renderer_, texture, nullptr, &sdl_dest);
}

bool same_draw_list(const std::vector<DrawItem>& a, const std::vector<DrawItem>& b) {
    // Passing both ends makes lists of different length unequal. Order counts, and pictures are
    // compared by address, not by content.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const DrawItem& x, const DrawItem& y) {
                          return x.object == y.object && x.picture == y.picture &&
                                 x.rect == y.rect && x.clip == y.clip && x.color == y.color;
                      });
}

}  // namespace yashiki::desktop
