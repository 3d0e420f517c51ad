// The card of a tab that does not save, as objects of a scene of its own.
#include "frontends/web/tab_guard.h"

namespace yashiki::web {

namespace {

// Lacquer black, as behind the house interstitial, a little deeper: the
// game behind is frozen, not waiting.
constexpr Color kBackdrop{0.137f, 0.102f, 0.094f, 0.9f};
constexpr Size kCardSize{640, 500};
constexpr Size kPlayHereSize{320, 100};
// The control sits on the card's lower part, below its text.
constexpr float kPlayHereBelowCentre = 155;

}  // namespace

Expected<TabGuard> TabGuard::make(AssetLibrary& assets, Size canvas) {
    Pictures pictures{};
    for (auto [field, path] :
         {std::pair{&pictures.open_elsewhere, "pictures/tabs/open-elsewhere.svg"},
          {&pictures.moved_elsewhere, "pictures/tabs/moved-elsewhere.svg"},
          {&pictures.play_here, "pictures/tabs/play-here.svg"}}) {
        auto picture = assets.picture(path);
        if (!picture) return Error{picture.error()};
        *field = *picture;
    }
    return TabGuard(pictures, canvas);
}

TabGuard::TabGuard(const Pictures& pictures, Size canvas)
    : pictures_(pictures), scene_(std::make_unique<Scene>("tab-guard")) {
    scene_->set_canvas(canvas);
    SceneObject& backdrop = *scene_->create_object("backdrop");
    backdrop.set_size(canvas);
    backdrop.image() = ImageElement{nullptr, kBackdrop};
    card_ = scene_->create_object("card", &backdrop);
    card_->set_size(kCardSize);
    card_->image() = ImageElement{pictures_.open_elsewhere, {}};
    play_here_ = scene_->create_object("play-here", &backdrop);
    play_here_->set_position({0, -kPlayHereBelowCentre, 0});
    play_here_->set_size(kPlayHereSize);
    play_here_->image() = ImageElement{pictures_.play_here, {}};
    play_here_->button() = Button{};
}

void TabGuard::show(Reason reason) {
    shown_ = reason;
    card_->image()->picture =
        reason == Reason::OpenElsewhere ? pictures_.open_elsewhere : pictures_.moved_elsewhere;
}

std::vector<DrawItem> TabGuard::draw_list() const {
    if (!shown_) return {};
    return build_draw_list(Layers{.scene = scene_.get()});
}

std::optional<Point> TabGuard::play_here_point() const {
    if (!shown_) return std::nullopt;
    return placement_of(*play_here_, scene_->canvas())->visible().centre();
}

bool TabGuard::plays_here(Point point) const {
    return shown_ && control_at(Layers{.scene = scene_.get()}, point) == play_here_;
}

}  // namespace yashiki::web
