// The texture cache and its eviction.
#include "frontends/desktop/picture_cache.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace yashiki::desktop {

namespace {

// Maps a picture and its pixel size to a texture, rasterising on a miss and counting four bytes a
// pixel against a budget. texture() looks the key up and falls to make(), which draws and hands
// the surface to store(); adopt() enters store() with a surface drawn earlier. begin_frame() has
// to come before a frame's texture() calls, because the time and frame number it sets are stamped
// on entries and decide what trim() may release.
std::string identity(const Picture& picture) {
    if (!picture.file.empty()) return picture.file.string();
    char colour[64];
    std::snprintf(colour, sizeof colour, "#%g,%g,%g,%g/%d", picture.color.r, picture.color.g,
                  picture.color.b, picture.color.a, picture.text_lines);
    return (picture.text() ? "text:" : "placeholder:") + picture.label + colour;
}

// Whether no pixel of a picture surface shows, as a fade's first step does.
bool fully_transparent(SDL_Surface& surface) {
    // A surface in another format or one that cannot be locked counts as visible, so it still gets
    // a texture.
    if (surface.format->format != kPictureFormat || SDL_LockSurface(&surface) != 0) return false;
    bool blank = true;
    for (int y = 0; blank && y < surface.h; ++y) {
        // Rows are stepped by pitch, which is in bytes and may exceed four times the width, hence
        // the byte pointer.
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) +
                                                    y * surface.pitch);
        blank = std::all_of(row, row + surface.w, [](Uint32 argb) { return (argb >> 24) == 0; });
    }
    SDL_UnlockSurface(&surface);
    return blank;
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer& renderer, Rasteriser& rasteriser, CacheLimits limits)
    : renderer_(renderer), rasteriser_(rasteriser), limits_(limits) {
    SDL_RendererInfo info;
    // A renderer may report 0 for a maximum it does not know; the configured limit then stands.
    if (SDL_GetRendererInfo(&renderer_, &info) == 0 && info.max_texture_width > 0 &&
        info.max_texture_height > 0)
        limits_.largest_side =
            std::min({limits_.largest_side, info.max_texture_width, info.max_texture_height});
}

void PictureCache::begin_frame(double now) {
    now_ = now;
    // Frame numbers are only compared for equality, so wrapping round does no harm to their order.
    ++frame_;
}

PixelSize PictureCache::raster_size(PixelSize shown) const {
    int longest = std::max(shown.width, shown.height);
    if (longest <= limits_.largest_side) return shown;
    // With a limit of 4096, 8192 x 3 has factor 0.5 and becomes 4096 x 2. The floor of 1 keeps a
    // very thin picture from rounding to an empty side.
    double factor = double(limits_.largest_side) / longest;
    return {std::max(1, int(std::lround(shown.width * factor))),
            std::max(1, int(std::lround(shown.height * factor)))};
}

SDL_Texture* PictureCache::texture(const Picture& picture, PixelSize size) {
    if (size.empty()) return nullptr;
    PixelSize drawn = raster_size(size);
    // The key holds the reduced size, so two oversized requests that reduce to the same pixels
    // share one texture.
    Key key{identity(picture), {drawn.width, drawn.height}};
    auto found = entries_.find(key);
    if (found == entries_.end()) return make(std::move(key), picture, drawn);
    found->second.last_drawn = now_;
    found->second.frame = frame_;
    // This is null for an entry remembered as fully transparent. A failed make() leaves no entry,
    // so it is tried again at the next call.
    return found->second.texture.get();
}

void PictureCache::adopt(ReadyPicture ready) {
    const SDL_Surface* surface = ready.surface.get();
    // texture() looks up reduced sizes only, so a surface at a size that raster_size() would
    // change could never be found.
    if (ready.picture == nullptr || surface == nullptr || raster_size(ready.size) != ready.size ||
        surface->w != ready.size.width || surface->h != ready.size.height)
        return;
    Key key{identity(*ready.picture), {ready.size.width, ready.size.height}};
    if (!entries_.contains(key)) store(std::move(key), std::move(ready.surface), ready.size);
}

SDL_Texture* PictureCache::make(Key key, const Picture& picture, PixelSize size) {
    SurfacePtr surface = rasteriser_.draw(picture, size);
    if (!surface) return nullptr;
    return store(std::move(key), std::move(surface), size);
}

// The key must not be in the map yet, as both callers check: overwriting an entry would leave its
// old bytes counted in bytes_.
SDL_Texture* PictureCache::store(Key key, SurfacePtr surface, PixelSize size) {
    if (fully_transparent(*surface)) {
        // Remembered without a texture, so it is neither drawn nor rasterised again.
        entries_[std::move(key)] = Entry{nullptr, 0, now_, frame_};
        return nullptr;
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    std::size_t bytes = std::size_t(size.width) * std::size_t(size.height) * 4;
    SDL_Texture* result = texture.get();
    entries_[std::move(key)] = Entry{std::move(texture), bytes, now_, frame_};
    bytes_ += bytes;
    // The new entry carries the current frame number, so this trim cannot release it and result
    // stays valid.
    if (bytes_ > limits_.byte_budget) trim(now_);
    return result;
}

void PictureCache::release(std::map<Key, Entry>::iterator it) {
    bytes_ -= it->second.bytes;
    entries_.erase(it);
}

void PictureCache::trim(double now) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Erasing a map entry invalidates its own iterator only, so the next one is taken first.
        auto next = std::next(it);
        bool idle = now - it->second.last_drawn > limits_.idle_seconds;
        if (idle && it->second.frame != frame_) release(it);
        it = next;
    }
    while (bytes_ > limits_.byte_budget) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->second.frame != frame_ &&
                (oldest == entries_.end() || it->second.last_drawn < oldest->second.last_drawn))
                oldest = it;
        // All that is left belongs to the current frame, so the cache stays over budget rather
        // than drop a texture in use.
        if (oldest == entries_.end()) return;
        release(oldest);
    }
}

}  // namespace yashiki::desktop
