// Turns pointer presses and releases into taps. A tap is a press and a
// release of the same pointer (the mouse or one finger) close together; a
// drag that wanders off is no tap. Pure, no SDL.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "platform/geometry.h"

namespace yashiki::desktop {

class TapTracker {
  public:
    // How far, in canvas units, a release may lie from its press.
    explicit TapTracker(float slop = 24) : slop_(slop) {}

    // A press outside the canvas is nullopt: it starts nothing.
    void press(std::int64_t pointer, std::optional<Point> at);
    // The point of the tap this release completes: where the press was.
    std::optional<Point> release(std::int64_t pointer, std::optional<Point> at);
    // Forgets presses in flight, e.g. when the window loses focus.
    void cancel_all() { pressed_.clear(); }

  private:
    float slop_;
    std::map<std::int64_t, Point> pressed_;
};

}  // namespace yashiki::desktop
