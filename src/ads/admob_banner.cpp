// AdMobBanner's steps and its table.
#include "ads/admob_banner.h"

#include "ads/ad_request.h"
#include "platform/runtime.h"
#include "views/move_manager.h"

namespace yashiki {

// Loads a banner advert at creation and shows or destroys it from two button handlers. Creation
// marks the object to outlive scene loads, then requests the banner. With adverts switched off no
// banner is made, and the null checks turn both handlers into no-ops.
void AdMobBanner::on_create() {
    runtime().keep_across_loads(object());
    RequestBanner();
}

void AdMobBanner::on_start() {
    conect = runtime().find_object(kMoveManager);
}

void AdMobBanner::RequestBanner() {
    if (!runtime().settings().ads_enabled) return;
    bannerView =
        runtime().ads().create_banner(Android_Banner, AdSize::SmartBanner, AdPosition::Top);
    request = build_ad_request();
    bannerView->load(request);
}

void AdMobBanner::PushStartButton() {
    if (bannerView) bannerView->show();
}

void AdMobBanner::PushdestroyButton() {
    // The door is tested first, so conect is refreshed even when there is no banner.
    if (last_door_open() && bannerView) bannerView->destroy();
}

bool AdMobBanner::last_door_open() {
    conect = runtime().find_object(kMoveManager);
    // A missing object, or one without a MoveManager, counts as the door not being open.
    const MoveManager* manager = conect == nullptr ? nullptr : conect->component<MoveManager>();
    return manager != nullptr && manager->door == 1;
}

const ComponentType& AdMobBanner::type_info() {
    static const FieldDesc fields[] = {
        YASHIKI_FIELD(AdMobBanner, Android_Banner),
        YASHIKI_FIELD(AdMobBanner, ios_Banner),
    };
    static const HandlerDesc handlers[] = {
        YASHIKI_HANDLER(AdMobBanner, PushStartButton),
        YASHIKI_HANDLER(AdMobBanner, PushdestroyButton),
    };
    static const ComponentType type{"AdMobBanner", &create_component<AdMobBanner>, fields,
                                    handlers};
    return type;
}

}  // namespace yashiki
