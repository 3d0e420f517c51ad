// Placeholders: a filled rectangle with a darker border and its label centred
// on it, wrapped and shrunk until it fits. They stand in for art not drawn
// yet and for picture files that cannot be read.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "frontends/desktop/canvas_mapping.h"
#include "frontends/desktop/sdl_handles.h"
#include "platform/geometry.h"

namespace yashiki::desktop {

inline constexpr const char* kLabelFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The font labels are set in. Without the font file, labels are left out
// and the reason is kept for one warning.
class LabelFont {
  public:
    explicit LabelFont(const std::filesystem::path& file = kLabelFontFile);
    ~LabelFont();
    LabelFont(const LabelFont&) = delete;
    LabelFont& operator=(const LabelFont&) = delete;

    const std::optional<std::string>& problem() const { return problem_; }
    // The label in `color`, as large as fits in `room` (down to a legible
    // minimum, past which it is clipped), starting from `largest_points` or
    // a third of the room's height; null without a font.
    SurfacePtr render(std::string_view label, SDL_Color color, PixelSize room,
                      int largest_points = 0);

  private:
    bool initialised_ = false;
    FontPtr font_;
    std::optional<std::string> problem_;
};

// The placeholder of `label` in `fill` at `size`.
SurfacePtr draw_placeholder(std::string_view label, Color fill, PixelSize size, LabelFont& font);

// `text` in `ink` on a clear ground, left-aligned and wrapped, so that `lines`
// lines fill `size`'s height (smaller when its words need more).
SurfacePtr draw_text(std::string_view text, Color ink, int lines, PixelSize size, LabelFont& font);

}  // namespace yashiki::desktop
