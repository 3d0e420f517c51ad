// The house adverts' banners and interstitials, as objects of the overlay scene.
#include "platform/house_ads.h"

#include <algorithm>

namespace yashiki {

namespace {

// Lacquer black at 85 %: the dimmed game behind an interstitial.
constexpr Color kBackdrop{0.137f, 0.102f, 0.094f, 0.85f};
// The interstitial's picture leaves a margin of the dimmed game around it.
constexpr Size kInterstitialMargin{80, 240};
constexpr Size kCloseSize{88, 88};
// Measured from the picture's top right corner to the control's centre: 64 less half of 88 leaves
// a gap of 20 at each edge.
constexpr float kCloseInset = 64;

// A banner's strip shows from its load until it is destroyed, as a phone's
// banner does; one whose handle is gone leaves the screen with it.
class HouseBanner final : public BannerView {
  public:
    // A null strip stands for a unit without a picture: the calls still track the state but draw
    // nothing.
    explicit HouseBanner(SceneObject* strip) : strip_(strip) {}
    ~HouseBanner() override { destroy(); }

    void load(const AdRequest&) override {
        // Only a fresh banner becomes loaded, so a load after destroy() leaves it destroyed and
        // the show() below does nothing.
        if (state_ == State::Made) state_ = State::Loaded;
        show();
    }
    void show() override {
        if (strip_ != nullptr && state_ == State::Loaded) strip_->show();
    }
    void destroy() override {
        // The strip is only hidden and stays in the overlay scene. Running this twice is harmless,
        // as happens when the destructor follows an explicit call.
        state_ = State::Destroyed;
        if (strip_ != nullptr) strip_->hide();
    }

  private:
    enum class State { Made, Loaded, Destroyed };
    SceneObject* strip_;
    State state_ = State::Made;
};

// One interstitial on the overlay. The close control reaches Close through
// this component's table, as every control reaches its handler.
class HouseInterstitialView final : public Component {
  public:
    static const ComponentType& type_info();
    const ComponentType& type() const override { return type_info(); }

    // Nothing is fetched, so the advert is ready as soon as it is asked for.
    void load() { ready_ = advert != nullptr; }
    bool ready() const { return ready_; }
    void show() {
        // Showing does not use up the advert: it stays ready while on screen, until Close.
        if (ready_) advert->show();
    }
    // An interstitial is used up once closed; another load readies it again.
    void Close() {
        // Hiding the root takes the picture, the close control and the touch blocker with it,
        // because the scene walk skips everything under a hidden object.
        advert->hide();
        ready_ = false;
    }

    // The root of the full-screen objects, set after construction because building them needs this
    // view as the close button's target.
    SceneObject* advert = nullptr;

  private:
    bool ready_ = false;
};

// The table must list Close, since add_full_screen() looks the handler up by that name.
const ComponentType& HouseInterstitialView::type_info() {
    static const HandlerDesc handlers[] = {YASHIKI_HANDLER(HouseInterstitialView, Close)};
    static const ComponentType type{
        "HouseInterstitial", &create_component<HouseInterstitialView>, {}, handlers};
    return type;
}

// A thin handle on a view that HouseAds owns. Dropping it leaves a shown advert up, unlike a
// HouseBanner, and a null view is never loaded.
class HouseInterstitial final : public Interstitial {
  public:
    explicit HouseInterstitial(HouseInterstitialView* view) : view_(view) {}
    void load(const AdRequest&) override {
        if (view_ != nullptr) view_->load();
    }
    bool loaded() const override { return view_ != nullptr && view_->ready(); }
    void show() override {
        if (view_ != nullptr) view_->show();
    }

  private:
    HouseInterstitialView* view_;
};

}  // namespace

HouseAds::HouseAds(HouseAdTable table, std::function<void(std::string_view)> warn, Size canvas)
    : table_(std::move(table)), warn_(std::move(warn)) {
    // Must be set before any advert is made, because sizes and positions are worked out from it
    // once, at creation.
    overlay_.set_canvas(canvas);
}

std::unique_ptr<BannerView> HouseAds::create_banner(const std::string& unit_id, AdSize size,
                                                    AdPosition position) {
    const Picture* picture = art(table_.banners, unit_id);
    SceneObject* strip = picture ? &add_strip(*picture, size, position) : nullptr;
    // An unlisted unit still gets a working handle, so the caller need not test for null.
    return std::make_unique<HouseBanner>(strip);
}

std::unique_ptr<Interstitial> HouseAds::create_interstitial(const std::string& unit_id) {
    const Picture* picture = art(table_.interstitials, unit_id);
    if (picture == nullptr) return std::make_unique<HouseInterstitial>(nullptr);
    auto view = std::make_unique<HouseInterstitialView>();
    // Taken before the move below; the view itself stays where it is, so the handle and the close
    // button can both keep pointing at it.
    HouseInterstitialView* shown_by = view.get();
    view->advert = &add_full_screen(*picture, *view);
    interstitials_.push_back(std::move(view));
    return std::make_unique<HouseInterstitial>(shown_by);
}

// One list of warned units serves both kinds, so an identifier missing from banners and
// interstitials alike is warned of once.
const Picture* HouseAds::art(const HouseAdTable::Units& units, const std::string& unit_id) {
    if (auto it = units.find(unit_id); it != units.end()) return it->second;
    if (std::find(warned_units_.begin(), warned_units_.end(), unit_id) != warned_units_.end())
        return nullptr;
    warned_units_.push_back(unit_id);
    if (warn_)
        warn_("no house advert for the unit \"" + unit_id + "\" in " +
              std::string(HouseAdTable::kFile) + ": it shows none");
    return nullptr;
}

// The counter is shared by all kinds and never reset, so names do not repeat: banner-1, then
// interstitial-2.
std::string HouseAds::next_name(std::string_view kind) {
    return std::string(kind) + "-" + std::to_string(++made_);
}

SceneObject& HouseAds::add_strip(const Picture& picture, AdSize size, AdPosition position) {
    Size canvas = overlay_.canvas();
    float width = size == AdSize::SmartBanner ? canvas.width : kStandardBannerWidth;
    // The centre of a strip flush with the top edge: on a canvas 1280 high, (1280 - 100) / 2 =
    // 590, so it spans 540 to 640. The negated value sits at the bottom.
    float y = (canvas.height - kBannerHeight) / 2;
    SceneObject& strip = *overlay_.create_object(next_name("banner"));
    strip.set_position({0, position == AdPosition::Top ? y : -y, 0});
    strip.set_size({width, kBannerHeight});
    strip.image() = ImageElement{&picture, {}};
    // Stays hidden until the banner's load() shows it.
    strip.hide();
    return strip;
}

SceneObject& HouseAds::add_full_screen(const Picture& picture, Component& closer) {
    Size canvas = overlay_.canvas();
    std::string name = next_name("interstitial");
    SceneObject& advert = *overlay_.create_object(name);
    advert.set_size(canvas);
    advert.image() = ImageElement{nullptr, kBackdrop};
    // Stops taps from reaching the game below. The hit test visits a parent before its children,
    // so the close control underneath this object still takes its tap.
    advert.set_blocks_touches(true);
    advert.hide();
    // On a 720 by 1280 canvas this gives 640 by 1040, which puts the close control's centre at
    // (256, 456).
    Size art{canvas.width - kInterstitialMargin.width, canvas.height - kInterstitialMargin.height};
    SceneObject& panel = *overlay_.create_object(name + "-picture", &advert);
    panel.set_size(art);
    panel.image() = ImageElement{&picture, {}};
    SceneObject& close = *overlay_.create_object(name + "-close", &advert);
    close.set_position({art.width / 2 - kCloseInset, art.height / 2 - kCloseInset, 0});
    close.set_size(kCloseSize);
    close.image() = ImageElement{table_.close, {}};
    // The button keeps a pointer to the closer, which must therefore live as long as the advert
    // can be tapped.
    close.button() = Button{{{&closer, closer.type().handler("Close")}}};
    return advert;
}

}  // namespace yashiki
