// The https-only rule for the game's web pages.
#include "shell/web_link.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/browser.h"

namespace yashiki {

bool is_https_address(std::string_view address) {
    constexpr std::string_view scheme = "https://";
    // The bare scheme, 8 characters, is refused too. This length test also keeps std::equal from
    // reading past the end of a shorter address.
    if (address.size() <= scheme.size()) return false;
    bool https = std::equal(scheme.begin(), scheme.end(), address.begin(), [](char s, char a) {
        return s == std::tolower(static_cast<unsigned char>(a));
    });
    return https && is_web_address(address);
}

bool open_https_setting(Runtime& runtime, std::string_view setting) {
    std::string_view address = runtime.settings().get(setting);
    if (!is_https_address(address)) {
        runtime.warn("setting \"" + std::string(setting) +
                     "\" in settings.json must be an https address; the link stays closed");
        return false;
    }
    return runtime.open_url(address);
}

}  // namespace yashiki
