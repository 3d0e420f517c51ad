// SVG files drawn by librsvg into a cairo image, handed over as straight-alpha
// SDL surfaces at exactly the pixel size they will be shown at.
#pragma once

#include <cstdint>
#include <filesystem>

#include "frontends/desktop/canvas_mapping.h"
#include "frontends/desktop/sdl_handles.h"
#include "platform/expected.h"

namespace yashiki::desktop {

// The document scaled into a `size` viewport, following its own
// preserveAspectRatio; an error names the file and what is wrong with it.
Expected<SurfacePtr> rasterise_svg(const std::filesystem::path& file, PixelSize size);

// One premultiplied ARGB pixel (cairo's ARGB32) as straight alpha (SDL's ARGB8888).
std::uint32_t unpremultiplied(std::uint32_t argb);

}  // namespace yashiki::desktop
