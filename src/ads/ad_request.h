// The advert request that both adverts are loaded with.
#pragma once

#include "platform/ads.h"

namespace yashiki {

// The request lists one test device, the empty identifier, which matches no
// device: no player's device is treated as a test device.
inline AdRequest build_ad_request() {
    return AdRequestBuilder().add_test_device("").build();
}

}  // namespace yashiki
