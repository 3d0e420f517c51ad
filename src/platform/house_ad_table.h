// The house adverts' table: the local picture each advert unit shows, read
// from ads/house-ads.json under the assets folder (format in docs/house-ads.md).
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/assets.h"
#include "platform/expected.h"

namespace yashiki {

struct HouseAdTable {
    static constexpr std::string_view kFile = "ads/house-ads.json";

    using Units = std::map<std::string, const Picture*, std::less<>>;
    Units banners;
    Units interstitials;
    // The close control drawn on every interstitial.
    const Picture* close = nullptr;
};

// The table, or an error naming the file, the key and what is wrong.
Expected<HouseAdTable> load_house_ad_table(AssetLibrary& assets);

}  // namespace yashiki
