// Banners and interstitials that never load.
#include "frontends/desktop/desktop_ads.h"

namespace yashiki::desktop {

namespace {

// Hands out inert advert objects: both factories ignore their arguments and return a real object,
// so a caller can load, show or destroy it without a null check.
class AbsentBanner : public BannerView {
  public:
    void load(const AdRequest&) override {}
    void show() override {}
    void destroy() override {}
};

class AbsentInterstitial : public Interstitial {
  public:
    void load(const AdRequest&) override {}
    // Stays false even after load(), so code that waits for it before show() never gets that far.
    bool loaded() const override { return false; }
    void show() override {}
};

}  // namespace

std::unique_ptr<BannerView> DesktopAds::create_banner(const std::string&, AdSize, AdPosition) {
    return std::make_unique<AbsentBanner>();
}

std::unique_ptr<Interstitial> DesktopAds::create_interstitial(const std::string&) {
    return std::make_unique<AbsentInterstitial>();
}

}  // namespace yashiki::desktop
