// The mouse pointer over the game: a hand over a control a tap would reach
// (as point-and-click games show on desktops), the arrow elsewhere.
#pragma once

#include <optional>

#include "frontends/desktop/sdl_handles.h"
#include "platform/game.h"

namespace yashiki::desktop {

class HoverCursor {
  public:
    HoverCursor();

    // `at`: the canvas point under the mouse; none in the bars or outside the window.
    void follow(const Game& game, std::optional<Point> at);

  private:
    CursorPtr hand_;
    CursorPtr arrow_;
    bool over_control_ = false;
};

}  // namespace yashiki::desktop
