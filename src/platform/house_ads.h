// House adverts: an advert backend of the game's own. It shows the local
// pictures of its table instead of fetching adverts, so it never opens a
// network connection. Its banners and interstitials are objects of an overlay
// scene that the Game draws and hit-tests above every scene (Services::overlay).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads.h"
#include "platform/house_ad_table.h"
#include "platform/scene.h"

namespace yashiki {

class HouseAds final : public AdsBackend {
  public:
    // The canvas both scenes are laid out on.
    static constexpr Size kCanvas{720, 1280};
    // 50 points on a phone, as a phone's banner is.
    static constexpr float kBannerHeight = 100;
    static constexpr float kStandardBannerWidth = 640;

    HouseAds(HouseAdTable table, std::function<void(std::string_view)> warn, Size canvas = kCanvas);

    // A unit the table does not list is warned of once and shows nothing.
    std::unique_ptr<BannerView> create_banner(const std::string& unit_id, AdSize size,
                                              AdPosition position) override;
    std::unique_ptr<Interstitial> create_interstitial(const std::string& unit_id) override;

    const Scene& overlay() const { return overlay_; }

  private:
    const Picture* art(const HouseAdTable::Units& units, const std::string& unit_id);
    std::string next_name(std::string_view kind);
    SceneObject& add_strip(const Picture& picture, AdSize size, AdPosition position);
    SceneObject& add_full_screen(const Picture& picture, Component& closer);

    HouseAdTable table_;
    std::function<void(std::string_view)> warn_;
    Scene overlay_{"house-ads"};
    // The interstitials' views: they outlive the handles, since a shown
    // advert stays up after the scene that asked for it is gone.
    std::vector<std::unique_ptr<Component>> interstitials_;
    std::vector<std::string> warned_units_;
    int made_ = 0;
};

}  // namespace yashiki
