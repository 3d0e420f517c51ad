// AdMobinterstitial's steps and its table.
#include "ads/admob_interstitial.h"

#include "ads/ad_request.h"
#include "platform/runtime.h"
#include "shell/title_manager.h"

namespace yashiki {

// Loads a full-screen advert at start and shows it by a delayed call once a handler accepts the
// press. The two handlers split on TitleManager's Date2: 0 passes the first, 1 the second, and
// other values neither. With adverts switched off _interstitial stays null, and INTER then does
// nothing.
void AdMobinterstitial::on_start() {
    RequestInterstitial();
    conect = runtime().find_object(kTitleManager);
}

void AdMobinterstitial::RequestInterstitial() {
    if (!runtime().settings().ads_enabled) return;
    _interstitial = runtime().ads().create_interstitial(Android_Interstitial);
    _interstitial->load(build_ad_request());
}

void AdMobinterstitial::Push_Interstitial() {
    // An empty optional equals no number, so without a title manager nothing is scheduled. The
    // compiler does not check the text "INTER" against the method's name.
    if (date2() == 0) invoke("INTER", kShowDelay);
}

void AdMobinterstitial::Push_Interstitial_2() {
    if (date2() == 1) invoke("INTER", kShowDelay);
}

void AdMobinterstitial::INTER() {
    if (_interstitial) _interstitial->show();
}

std::optional<int> AdMobinterstitial::date2() const {
    const TitleManager* title = conect == nullptr ? nullptr : conect->component<TitleManager>();
    if (title == nullptr) return std::nullopt;
    return title->Date2;
}

const ComponentType& AdMobinterstitial::type_info() {
    using A = AdMobinterstitial;
    static const FieldDesc fields[] = {
        YASHIKI_FIELD(A, conect),
        YASHIKI_FIELD(A, Android_Interstitial),
        YASHIKI_FIELD(A, ios_Interstitial),
    };
    static const HandlerDesc handlers[] = {
        YASHIKI_HANDLER(A, Push_Interstitial),
        YASHIKI_HANDLER(A, Push_Interstitial_2),
        YASHIKI_HANDLER(A, INTER),
        YASHIKI_HANDLER(A, RequestInterstitial),
    };
    static const ComponentType type{"AdMobinterstitial", &create_component<A>, fields, handlers};
    return type;
}

}  // namespace yashiki
