// Finding where a tap would press a given control, so that a key can press
// it the way a finger would: through the hit test, so that whatever covers
// the control (a blocker, another control) still holds the key back.
#pragma once

#include <optional>
#include <string_view>

#include "platform/game.h"

namespace yashiki {

// A canvas point where a tap now reaches a control bound to `handler` of a
// component of type `component_type`, in the scene, the kept objects or the overlay; nullopt when
// no such control can be tapped at the moment.
std::optional<Point> tap_point_for(const Game& game, std::string_view component_type,
                                   std::string_view handler);

}  // namespace yashiki
