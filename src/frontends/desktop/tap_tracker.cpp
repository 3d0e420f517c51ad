// Press-and-release pairing for taps.
#include "frontends/desktop/tap_tracker.h"

namespace yashiki::desktop {

// Keeps the start point of each pointer that is down, and a release removes it, so one press gives
// at most one tap. A press off the canvas also drops an earlier start of the same pointer.
void TapTracker::press(std::int64_t pointer, std::optional<Point> at) {
    if (at)
        pressed_[pointer] = *at;
    else
        pressed_.erase(pointer);
}

std::optional<Point> TapTracker::release(std::int64_t pointer, std::optional<Point> at) {
    auto found = pressed_.find(pointer);
    if (found == pressed_.end()) return std::nullopt;
    Point start = found->second;
    // Removed before the checks below, so a release that is no tap still ends the press.
    pressed_.erase(found);
    if (!at) return std::nullopt;
    float dx = at->x - start.x;
    float dy = at->y - start.y;
    // Compares squares to avoid a root: with a slop of 24, an offset of 14 and 19 gives 557,
    // within 576.
    if (dx * dx + dy * dy > slop_ * slop_) return std::nullopt;
    return start;
}

}  // namespace yashiki::desktop
