// Which addresses may be opened.
#include "platform/browser.h"

#include <algorithm>
#include <cctype>

namespace yashiki {

namespace {

// Accepts an address by its scheme, then by the first character after it, then by a scan for
// forbidden characters. The scheme prefix must be passed in lower case, since only the address is
// lowered before comparing.
bool starts_with_scheme(std::string_view address, std::string_view scheme) {
    if (address.size() < scheme.size()) return false;
    return std::equal(scheme.begin(), scheme.end(), address.begin(), [](char a, char b) {
        return a == std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace

bool is_web_address(std::string_view address) {
    std::string_view rest;
    if (starts_with_scheme(address, "https://"))
        rest = address.substr(8);
    else if (starts_with_scheme(address, "http://"))
        rest = address.substr(7);
    else
        return false;
    if (rest.empty() || rest.front() == '/' || rest.front() == '.') return false;
    return std::none_of(address.begin(), address.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass, so UTF-8 text is accepted.
        return u <= 0x20 || u == 0x7f || c == '"' || c == '\\' || c == '<' || c == '>';
    });
}

}  // namespace yashiki
