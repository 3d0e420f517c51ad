// SDL_OpenURL, with a warning when the system has no way to open it.
#include "frontends/desktop/sdl_browser.h"

#include <SDL.h>

namespace yashiki::desktop {

void SdlBrowser::open(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) == 0) return;
    if (warn_) warn_("cannot open " + address + " in a browser: " + SDL_GetError());
}

}  // namespace yashiki::desktop
