// Textures of pictures at the pixel sizes they are drawn at, made on first
// use and released when they have not been drawn for a while or when the
// cache outgrows its byte budget, so memory stays bounded however many views
// the game walks through.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>

#include "frontends/desktop/canvas_mapping.h"
#include "frontends/desktop/rasteriser.h"
#include "frontends/desktop/sdl_handles.h"
#include "platform/assets.h"
#include "platform/picture_header.h"

namespace yashiki::desktop {

struct CacheLimits {
    double idle_seconds = 10;
    // Eight full-screen pictures at a phone's 1080 x 1920: several views' worth,
    // and with the rest of the game well under 150 MB resident.
    // No one picture may take more (platform/picture_header.h).
    std::size_t byte_budget = kPictureByteBudget;
    // Larger pictures are drawn smaller and stretched by the renderer.
    int largest_side = 4096;
};

// The size a picture shown at `shown` is rasterised at: no side longer than
// `largest_side`, keeping its proportions.
PixelSize raster_size(PixelSize shown, int largest_side);

// A picture rasterised ahead of its first draw, at the pixel size it is drawn at.
struct ReadyPicture {
    const Picture* picture = nullptr;
    PixelSize size;
    SurfacePtr surface;
};

class PictureCache {
  public:
    PictureCache(SDL_Renderer& renderer, Rasteriser& rasteriser, CacheLimits limits = {});

    // Starts a frame drawn at time `now` (seconds): what it uses is kept.
    void begin_frame(double now);
    // The picture at `size`; null if it cannot be drawn at all or shows no pixel.
    SDL_Texture* texture(const Picture& picture, PixelSize size);
    // Keeps a picture rasterised elsewhere, so that drawing it at its size
    // rasterises nothing; one that would be drawn at another size is dropped.
    void adopt(ReadyPicture ready);
    // Releases what has been idle too long, then the least recently drawn
    // textures until the budget holds; never what the last frame drew.
    void trim(double now);
    // Forgets every texture, e.g. after the renderer lost them.
    void clear() {
        entries_.clear();
        bytes_ = 0;
    }

    std::size_t bytes() const { return bytes_; }
    std::size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        TexturePtr texture;
        std::size_t bytes = 0;
        double last_drawn = 0;
        unsigned frame = 0;
    };
    // By what a picture shows rather than by its address, so a picture
    // freed and another made at the same address cannot share a texture.
    using Key = std::pair<std::string, std::pair<int, int>>;

    SDL_Texture* make(Key key, const Picture& picture, PixelSize size);
    SDL_Texture* store(Key key, SurfacePtr surface, PixelSize size);
    void release(std::map<Key, Entry>::iterator it);

    SDL_Renderer& renderer_;
    Rasteriser& rasteriser_;
    CacheLimits limits_;
    std::map<Key, Entry> entries_;
    std::size_t bytes_ = 0;
    double now_ = 0;
    unsigned frame_ = 0;
};

}  // namespace yashiki::desktop
