// Owning handles for SDL objects, so every early return releases what it made.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <memory>

namespace yashiki::desktop {

// Gives each SDL type its matching release call, chosen by overload, so one deleter serves all the
// owning pointers below. A unique_ptr never calls its deleter on null, so an empty handle releases
// nothing.
struct SdlRelease {
    void operator()(SDL_Window* p) const { SDL_DestroyWindow(p); }
    void operator()(SDL_Renderer* p) const { SDL_DestroyRenderer(p); }
    // Destroying a renderer also frees its textures, so texture handles have to be released before
    // their renderer's.
    void operator()(SDL_Texture* p) const { SDL_DestroyTexture(p); }
    void operator()(SDL_Surface* p) const { SDL_FreeSurface(p); }
    void operator()(TTF_Font* p) const { TTF_CloseFont(p); }
    void operator()(Mix_Chunk* p) const { Mix_FreeChunk(p); }
    void operator()(Mix_Music* p) const { Mix_FreeMusic(p); }
    void operator()(SDL_Cursor* p) const { SDL_FreeCursor(p); }
};

using WindowPtr = std::unique_ptr<SDL_Window, SdlRelease>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlRelease>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlRelease>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlRelease>;
using FontPtr = std::unique_ptr<TTF_Font, SdlRelease>;
using ChunkPtr = std::unique_ptr<Mix_Chunk, SdlRelease>;
using MusicPtr = std::unique_ptr<Mix_Music, SdlRelease>;
using CursorPtr = std::unique_ptr<SDL_Cursor, SdlRelease>;

// Every picture surface is in this format: 32-bit, straight alpha.
inline constexpr Uint32 kPictureFormat = SDL_PIXELFORMAT_ARGB8888;

// The handle is empty when SDL cannot make the surface, so callers test it before drawing. A new
// surface starts zeroed, which in this format is fully transparent.
inline SurfacePtr make_picture_surface(int width, int height) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kPictureFormat));
}

}  // namespace yashiki::desktop
