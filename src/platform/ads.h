// The advertising SDK as the game sees it: banners, interstitials, requests.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace yashiki {

// Gives the game abstract banner and interstitial types to call, and a backend that makes them for
// a unit id. A request is assembled with the builder and passed to load(). RecordingAds is a
// backend that keeps its events in one list in call order, so events() shows the sequence across
// several adverts.
struct AdRequest {
    std::vector<std::string> test_devices;
};

class AdRequestBuilder {
  public:
    AdRequestBuilder& add_test_device(std::string id) {
        request_.test_devices.push_back(std::move(id));
        return *this;
    }
    // Returns a copy, so the builder can go on adding devices without changing requests already
    // built.
    AdRequest build() const { return request_; }

  private:
    AdRequest request_;
};

enum class AdSize { Banner, SmartBanner };
enum class AdPosition { Top, Bottom };

class BannerView {
  public:
    virtual ~BannerView() = default;
    virtual void load(const AdRequest& request) = 0;
    virtual void show() = 0;
    virtual void destroy() = 0;
};

class Interstitial {
  public:
    virtual ~Interstitial() = default;
    virtual void load(const AdRequest& request) = 0;
    virtual bool loaded() const = 0;
    virtual void show() = 0;
};

// The caller owns what it gets from a backend.
class AdsBackend {
  public:
    virtual ~AdsBackend() = default;
    virtual std::unique_ptr<BannerView> create_banner(const std::string& unit_id, AdSize size,
                                                      AdPosition position) = 0;
    virtual std::unique_ptr<Interstitial> create_interstitial(const std::string& unit_id) = 0;
};

// Records every call as an event name ("banner-created", "interstitial-shown", ...).
class RecordingAds : public AdsBackend {
  public:
    struct Event {
        std::string name;
        std::string unit_id;
        AdRequest request;
    };

    std::unique_ptr<BannerView> create_banner(const std::string& unit_id, AdSize size,
                                              AdPosition position) override;
    std::unique_ptr<Interstitial> create_interstitial(const std::string& unit_id) override;

    const std::vector<Event>& events() const { return events_; }
    // Calls without a request, such as show(), leave the event's request empty.
    void record(std::string name, const std::string& unit_id, AdRequest request = {}) {
        events_.push_back({std::move(name), unit_id, std::move(request)});
    }

  private:
    std::vector<Event> events_;
};

}  // namespace yashiki
