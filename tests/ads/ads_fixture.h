// A game session for the advert tests: on the shipped assets or on the
// adverts' fixture scenes (tests/data/ads/assets), with the adverts recorded
// or drawn by the house backend, and taps that go through the shared hit test.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/session.h"
#include "platform/render_model.h"
#include "support/probe_component.h"

namespace yashiki::testing {

inline const std::filesystem::path kAdsFixture =
    std::filesystem::path(YASHIKI_TEST_DATA) / "ads" / "assets";
inline const std::filesystem::path kShippedAssets = YASHIKI_SOURCE_ASSETS_DIR;

class AdsTest : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 60;

    static SessionOptions options(std::filesystem::path assets, std::string first_scene) {
        SessionOptions o;
        o.assets = std::move(assets);
        o.first_scene = std::move(first_scene);
        o.extra_components = register_probe;
        return o;
    }

    void start(SessionOptions o) {
        auto warn = [this](std::string_view w) { warnings_.emplace_back(w); };
        session_ = std::make_unique<Session>(std::move(o), Backends{sound_, browser_, ads_, warn});
        auto error = session_->start();
        ASSERT_FALSE(error.has_value()) << *error;
    }

    Game& game() { return session_->game(); }

    void run_for(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5); i < n; ++i)
            game().tick(kFrame);
    }

    Point centre_of(std::string_view name) {
        SceneObject* object = game().find_object(name);
        EXPECT_NE(object, nullptr) << name;
        auto at = object ? placement_of(*object, game().scene().canvas()) : std::nullopt;
        EXPECT_TRUE(at.has_value()) << name << " is hidden";
        return at ? at->visible().centre() : Point{};
    }

    // A player's tap on the control, then one frame.
    void tap(Point point) {
        game().tap(point);
        game().tick(kFrame);
    }
    void tap(std::string_view name) { tap(centre_of(name)); }

    // Advert calls of this name since the last mark().
    long count(std::string_view event) const {
        auto& all = ads_.events();
        return std::count_if(all.begin() + static_cast<long>(mark_), all.end(),
                             [&](const RecordingAds::Event& e) { return e.name == event; });
    }
    void mark() { mark_ = ads_.events().size(); }

    double clock_ = 0;
    RecordingSound sound_{clock_};
    RecordingBrowser browser_;
    RecordingAds ads_;
    std::size_t mark_ = 0;
    std::vector<std::string> warnings_;
    std::unique_ptr<Session> session_;
};

}  // namespace yashiki::testing
