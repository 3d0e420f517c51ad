// Opening web addresses in the system browser through SDL.
#pragma once

#include "frontends/desktop/rasteriser.h"
#include "platform/browser.h"

namespace yashiki::desktop {

class SdlBrowser : public BrowserBackend {
  public:
    explicit SdlBrowser(Warn warn) : warn_(std::move(warn)) {}
    // The game hands over only addresses that passed is_web_address().
    void open(const std::string& address) override;

  private:
    Warn warn_;
};

}  // namespace yashiki::desktop
