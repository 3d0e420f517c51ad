// AdMobBanner: the banner advert at the top of the game scene. It is created
// before the scene's first frame and kept across scene loads.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/ads.h"
#include "platform/component.h"

namespace yashiki {

class AdMobBanner : public Component {
  public:
    static constexpr std::string_view kMoveManager = "MoveManager";

    static const ComponentType& type_info();
    const ComponentType& type() const override { return type_info(); }

    void on_create() override;
    void on_start() override;

    // Control handlers.
    void PushStartButton();
    // Acts only once the last door is open.
    void PushdestroyButton();

    // Found at start. Not in the field table: this component outlives the
    // scene whose manager it found, so it is looked up again before each use.
    SceneObject* conect = nullptr;
    std::string Android_Banner;
    // The iOS unit; this build never reads it.
    std::string ios_Banner;
    std::unique_ptr<BannerView> bannerView;
    AdRequest request;

  private:
    void RequestBanner();
    bool last_door_open();
};

}  // namespace yashiki
