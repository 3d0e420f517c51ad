// Opening a web address in the player's browser.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace yashiki {

class BrowserBackend {
  public:
    virtual ~BrowserBackend() = default;
    // Receives only addresses that passed is_web_address().
    virtual void open(const std::string& address) = 0;
};

// True for an absolute http or https address with a host and no spaces or
// control characters: nothing else is handed to a browser.
bool is_web_address(std::string_view address);

class RecordingBrowser : public BrowserBackend {
  public:
    void open(const std::string& address) override { opened_.push_back(address); }
    const std::vector<std::string>& opened() const { return opened_; }

  private:
    std::vector<std::string> opened_;
};

}  // namespace yashiki
