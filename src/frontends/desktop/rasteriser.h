// Turns a picture into pixels at the size it is shown at: SVG through
// librsvg, PNG, JPEG, GIF and BMP through SDL2_image,
// placeholders through the label font. A file that cannot be drawn, or that
// declares more pixels than a picture may take (platform/picture_header.h),
// shows as a placeholder named after it, with one warning per file.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "frontends/desktop/canvas_mapping.h"
#include "frontends/desktop/placeholder.h"
#include "frontends/desktop/sdl_handles.h"
#include "platform/assets.h"
#include "platform/expected.h"

namespace yashiki::desktop {

using Warn = std::function<void(std::string_view)>;

class Rasteriser {
  public:
    explicit Rasteriser(Warn warn) : warn_(std::move(warn)) {}

    // Null only when not even a placeholder surface can be made.
    SurfacePtr draw(const Picture& picture, PixelSize size);

  private:
    void warn_once(const std::string& key, const std::string& message);

    Warn warn_;
    LabelFont font_;
    std::set<std::string, std::less<>> warned_;
};

// A raster image file scaled to exactly `size`, in the picture format.
Expected<SurfacePtr> load_image_file(const std::filesystem::path& file, PixelSize size);

}  // namespace yashiki::desktop
