// The outlines that show the player, for a moment, every control a tap can
// reach: drawn into the draw list, so every front end shows them the same.
#pragma once

#include <vector>

#include "platform/render_model.h"

namespace yashiki {

// How long the outlines stay, and the last part of it in which they fade.
inline constexpr double kOutlineSeconds = 2.0;
inline constexpr double kOutlineFadeSeconds = 0.4;

// Appends an outline around each control, over everything, at `opacity` (0 to 1).
void append_control_outlines(std::vector<DrawItem>& items,
                             const std::vector<ReachableControl>& controls, Rect canvas,
                             float opacity);

}  // namespace yashiki
