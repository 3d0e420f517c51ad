// Switching the system cursor as the mouse crosses controls.
#include "frontends/desktop/hover_cursor.h"

namespace yashiki::desktop {

HoverCursor::HoverCursor()
    : hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)),
      arrow_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW)) {}

void HoverCursor::follow(const Game& game, std::optional<Point> at) {
    bool over_control = at && game.control_at(*at) != nullptr;
    if (over_control == over_control_) return;
    over_control_ = over_control;
    // Without system cursors (some video drivers have none) the pointer stays as it is.
    if (SDL_Cursor* cursor = over_control ? hand_.get() : arrow_.get()) SDL_SetCursor(cursor);
}

}  // namespace yashiki::desktop
