// AdMobinterstitial: the full-screen advert of the title scene, shown 4.5 s
// after a new game or a continue is chosen, just before the game scene loads.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ads.h"
#include "platform/component.h"

namespace yashiki {

class AdMobinterstitial : public Component {
  public:
    static constexpr std::string_view kTitleManager = "TitleManager";
    // Half a second before the title hands over to the game scene.
    static constexpr double kShowDelay = 4.5;

    static const ComponentType& type_info();
    const ComponentType& type() const override { return type_info(); }

    void on_start() override;

    // Control handlers: the first acts when no game was started before, the
    // second when one was.
    void Push_Interstitial();
    void Push_Interstitial_2();

    // Steps: INTER runs by delayed call of "INTER"; RequestInterstitial at start.
    void INTER();
    void RequestInterstitial();

    SceneObject* conect = nullptr;
    std::string Android_Interstitial;
    // The iOS unit; this build never reads it.
    std::string ios_Interstitial;
    std::unique_ptr<Interstitial> _interstitial;

  private:
    // TitleManager's Date2, or nothing without a title manager.
    std::optional<int> date2() const;
};

}  // namespace yashiki
