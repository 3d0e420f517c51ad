// Drawing placeholders into picture surfaces with SDL2_ttf labels.
#include "frontends/desktop/placeholder.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace yashiki::desktop {

namespace {

// Paints labelled rectangles and plain text into new picture surfaces. Both drawing functions lay
// down a ground, ask LabelFont::render() for the words as a separate surface, and blit that on
// top; when it gives none, the ground alone is returned. The one font is shared and resized during
// each render, so measurements hold only for the size set last.
constexpr int kBorder = 2;
constexpr int kMargin = 6;
constexpr int kLargestPoints = 64;
constexpr int kSmallestPoints = 7;
// A line of wrapped text is this many times its point size high.
constexpr float kLineSpacing = 1.17f;

Uint8 byte(float channel) {
    // Clamping comes first, so an overbright channel ends at 255 instead of wrapping; 0.5 gives
    // 127.5 and rounds to 128.
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

Uint32 mapped(const SDL_Surface& s, Color c, float shade) {
    // Shade darkens the colour channels only; the border keeps the fill's alpha.
    return SDL_MapRGBA(s.format, byte(c.r * shade), byte(c.g * shade), byte(c.b * shade),
                       byte(clamped_alpha(c.a)));
}

// Dark text on a light fill, light text on a dark one.
SDL_Color label_colour(Color fill) {
    // Green weighs most. A fill of 0.55, 0.22, 0.45 gives about 0.345, below the threshold, so its
    // label is light.
    float luminance = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
    return luminance > 0.55f ? SDL_Color{24, 24, 24, 255} : SDL_Color{245, 245, 245, 255};
}

void draw_border(SDL_Surface& s, Uint32 colour) {
    // Half the side caps the border: a surface 3 wide gets 1 pixel, and one 1 wide gets none.
    int b = std::min({kBorder, s.w / 2, s.h / 2});
    SDL_Rect edges[] = {{0, 0, s.w, b}, {0, s.h - b, s.w, b}, {0, 0, b, s.h}, {s.w - b, 0, b, s.h}};
    SDL_FillRects(&s, edges, 4, colour);
}

// SDL_ttf breaks a word too long for a line anywhere; a label shrinks
// instead, until its longest word fits on a line.
int longest_word_width(TTF_Font& font, const std::string& text) {
    int widest = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of(" \n", start);
        if (end == std::string::npos) end = text.size();
        int width = 0;
        // Consecutive separators give an empty word, which is skipped. Widths are for the font's
        // current size, so the caller sets that first.
        if (end > start &&
            TTF_SizeUTF8(&font, text.substr(start, end - start).c_str(), &width, nullptr) == 0)
            widest = std::max(widest, width);
        start = end + 1;
    }
    return widest;
}

}  // namespace

LabelFont::LabelFont(const std::filesystem::path& file) {
    if (TTF_Init() != 0) {
        problem_ = std::string("labels cannot be set: ") + TTF_GetError();
        return;
    }
    // Set only after TTF_Init succeeds, so the destructor's TTF_Quit matches it.
    initialised_ = true;
    font_.reset(TTF_OpenFont(file.c_str(), kLargestPoints));
    if (!font_)
        problem_ = "labels are left out: cannot open " + file.string() + ": " + TTF_GetError();
}

LabelFont::~LabelFont() {
    // The font has to be closed before TTF_Quit; left to member destruction, it would be closed
    // after.
    font_.reset();
    if (initialised_) TTF_Quit();
}

SurfacePtr LabelFont::render(std::string_view label, SDL_Color color, PixelSize room,
                             int largest_points) {
    if (!font_ || label.empty() || room.empty()) return nullptr;
    // SDL_ttf needs a terminated string, which a string_view does not promise.
    std::string text(label);
    if (largest_points <= 0) largest_points = room.height / 3;
    int points = std::clamp(largest_points, kSmallestPoints, kLargestPoints);
    // Each try takes five sixths of the last, rounded down: 64, 53, 44, and so on to 10, 8, then
    // 6, which is raised to 7. Reaching exactly the smallest size is what ends the loop when
    // nothing fits.
    for (;; points = points * 5 / 6) {
        points = std::max(points, kSmallestPoints);
        TTF_SetFontSize(font_.get(), points);
        SurfacePtr surface(
            TTF_RenderUTF8_Blended_Wrapped(font_.get(), text.c_str(), color, Uint32(room.width)));
        bool fits =
            surface && surface->h <= room.height && longest_word_width(*font_, text) <= room.width;
        if (fits || points == kSmallestPoints) return surface;
    }
}

SurfacePtr draw_placeholder(std::string_view label, Color fill, PixelSize size, LabelFont& font) {
    SurfacePtr surface = make_picture_surface(size.width, size.height);
    if (!surface) return nullptr;
    SDL_FillRect(surface.get(), nullptr, mapped(*surface, fill, 1));
    draw_border(*surface, mapped(*surface, fill, 0.6f));
    PixelSize room{size.width - 2 * kMargin, size.height - 2 * kMargin};
    if (SurfacePtr text = font.render(label, label_colour(fill), room)) {
        // Text taller or wider than the surface gets a negative offset, so the blit clips both
        // sides evenly.
        SDL_Rect at{(size.width - text->w) / 2, (size.height - text->h) / 2, text->w, text->h};
        SDL_BlitSurface(text.get(), nullptr, surface.get(), &at);
    }
    return surface;
}

SurfacePtr draw_text(std::string_view text, Color ink, int lines, PixelSize size, LabelFont& font) {
    SurfacePtr surface = make_picture_surface(size.width, size.height);
    if (!surface) return nullptr;
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 0));
    const SDL_Color colour{byte(ink.r), byte(ink.g), byte(ink.b), byte(clamped_alpha(ink.a))};
    // A height of 117 with 2 lines gives 117 / 2.34, so 50 points. The line count must be
    // positive.
    const int points = static_cast<int>(std::lround(size.height / (kLineSpacing * lines)));
    if (SurfacePtr set = font.render(text, colour, size, points)) {
        // Copying keeps the glyphs' own colour and alpha. Blending onto the clear black ground
        // would darken their soft edges.
        SDL_SetSurfaceBlendMode(set.get(), SDL_BLENDMODE_NONE);
        SDL_Rect at{0, (size.height - set->h) / 2, set->w, set->h};
        SDL_BlitSurface(set.get(), nullptr, surface.get(), &at);
    }
    return surface;
}

}  // namespace yashiki::desktop
