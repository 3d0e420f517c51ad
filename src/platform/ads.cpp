// The recording advert backend.
#include "platform/ads.h"

namespace yashiki {

namespace {

// Turns advert calls into entries in one RecordingAds log instead of displaying anything. The
// factory methods log a creation and hand back an object that keeps a reference to that log and
// reports its later calls there under the same unit id, so the log must outlive the objects it
// made.
class RecordedBanner : public BannerView {
  public:
    RecordedBanner(RecordingAds& log, std::string unit) : log_(log), unit_(std::move(unit)) {}
    void load(const AdRequest& request) override { log_.record("banner-loaded", unit_, request); }
    void show() override { log_.record("banner-shown", unit_); }
    void destroy() override { log_.record("banner-destroyed", unit_); }

  private:
    RecordingAds& log_;
    std::string unit_;
};

class RecordedInterstitial : public Interstitial {
  public:
    RecordedInterstitial(RecordingAds& log, std::string unit) : log_(log), unit_(std::move(unit)) {}
    void load(const AdRequest& request) override {
        // Loading finishes at once: loaded() is true when this returns, and show() leaves it so.
        loaded_ = true;
        log_.record("interstitial-loaded", unit_, request);
    }
    bool loaded() const override { return loaded_; }
    void show() override { log_.record("interstitial-shown", unit_); }

  private:
    RecordingAds& log_;
    std::string unit_;
    bool loaded_ = false;
};

}  // namespace

// Size and position are accepted but do not reach the log.
std::unique_ptr<BannerView> RecordingAds::create_banner(const std::string& unit_id, AdSize,
                                                        AdPosition) {
    record("banner-created", unit_id);
    return std::make_unique<RecordedBanner>(*this, unit_id);
}

std::unique_ptr<Interstitial> RecordingAds::create_interstitial(const std::string& unit_id) {
    record("interstitial-created", unit_id);
    return std::make_unique<RecordedInterstitial>(*this, unit_id);
}

}  // namespace yashiki
