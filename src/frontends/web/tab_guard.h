// The screen a tab shows while another tab of the same browser saves the
// game: the frozen game dimmed behind a card that says why, with a control
// to play here instead. The page decides which tab saves (page/writer.js);
// this only draws the card and tells whether its control was tapped.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/assets.h"
#include "platform/render_model.h"
#include "platform/scene.h"

namespace yashiki::web {

// How the browser tests name the card's control among the game's handlers.
inline constexpr const char* kPlayHereControl = "TabGuard.PlayHere";

class TabGuard {
  public:
    enum class Reason {
        OpenElsewhere,   // this tab opened while another one saves
        MovedElsewhere,  // another tab took the game over from this one
    };

    // An error names a picture of the card that is missing.
    static Expected<TabGuard> make(AssetLibrary& assets, Size canvas);

    void show(Reason reason);
    bool shown() const { return shown_.has_value(); }
    std::optional<Reason> reason() const { return shown_; }

    // The card's items, to draw above the game's.
    std::vector<DrawItem> draw_list() const;
    // Where a tap chooses "play here"; nullopt while the card is not shown.
    std::optional<Point> play_here_point() const;
    // True when a tap at this canvas point chose "play here".
    bool plays_here(Point point) const;

  private:
    struct Pictures {
        const Picture* open_elsewhere;
        const Picture* moved_elsewhere;
        const Picture* play_here;
    };
    TabGuard(const Pictures& pictures, Size canvas);

    Pictures pictures_;
    std::unique_ptr<Scene> scene_;
    SceneObject* card_ = nullptr;
    SceneObject* play_here_ = nullptr;
    std::optional<Reason> shown_;
};

}  // namespace yashiki::web
