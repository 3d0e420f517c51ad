// Settings of the game that are not scene data: web addresses, adverts on or off.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace yashiki {

struct Settings {
    std::map<std::string, std::string, std::less<>> values;
    bool ads_enabled = true;

    std::string_view get(std::string_view key) const {
        auto it = values.find(key);
        return it == values.end() ? std::string_view{} : std::string_view{it->second};
    }
};

}  // namespace yashiki
