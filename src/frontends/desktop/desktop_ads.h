// Adverts on the desktop: there is no advertising SDK here, so banners and
// interstitials are made and asked for, and none ever arrives, as on a phone
// without a network.
#pragma once

#include "platform/ads.h"

namespace yashiki::desktop {

class DesktopAds : public AdsBackend {
  public:
    std::unique_ptr<BannerView> create_banner(const std::string& unit_id, AdSize size,
                                              AdPosition position) override;
    std::unique_ptr<Interstitial> create_interstitial(const std::string& unit_id) override;
};

}  // namespace yashiki::desktop
