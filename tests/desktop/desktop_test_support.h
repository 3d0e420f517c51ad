// Helpers of the desktop front end's tests: reading pixels of a surface, the
// test pictures, and a Game over a scene built in code.
#pragma once

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/game.h"
#include "support/scene_game.h"

namespace yashiki::desktop::test {

// Turns SDL surfaces and test data files into values that a test can compare. The pixel readers
// give plain integers, so channels can be subtracted without wrapping, and the picture helper
// wraps a file for the renderers to load.
struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline Rgb pixel(const SDL_Surface& surface, int x, int y) {
    // The pitch counts bytes and may include padding, so the row is found in bytes before reading
    // 32-bit pixels. The surface must hold four bytes a pixel, and x and y must lie inside it.
    auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
    Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    Uint8 r, g, b;
    SDL_GetRGB(value, surface.format, &r, &g, &b);
    return {r, g, b};
}

inline int alpha_at(const SDL_Surface& surface, int x, int y) {
    auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
    Uint8 r, g, b, a;
    SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], surface.format, &r, &g, &b, &a);
    return a;
}

// The tolerance applies to each channel separately, not to their sum.
inline bool near(Rgb a, Rgb b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

inline std::filesystem::path data_file(const std::string& name) {
    return std::filesystem::path(YASHIKI_TEST_DATA) / "desktop" / name;
}

inline Picture file_picture(const std::string& name) {
    return Picture{"desktop/" + name, data_file(name), {}, {}};
}

using testing::SceneGame;

}  // namespace yashiki::desktop::test
