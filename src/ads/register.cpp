// Registers the component types of src/ads/.
#include "ads/register.h"

#include "ads/admob_banner.h"
#include "ads/admob_interstitial.h"

namespace yashiki {

void register_ad_components(ComponentRegistry& registry) {
    registry.add(AdMobBanner::type_info());
    registry.add(AdMobinterstitial::type_info());
}

}  // namespace yashiki
