// A runtime that offers nothing, for tests of objects that never call it.
#pragma once

#include "platform/runtime.h"

namespace yashiki::testing {

// Answers every runtime call with a null, a zero, a false or no action, so an object can be built
// without a game around it. Stores, ads and settings are real members, because their accessors
// must return references.
class NullRuntime : public Runtime {
  public:
    SceneObject* find_object(std::string_view) const override { return nullptr; }
    void load_scene(std::string_view) override {}
    void keep_across_loads(SceneObject&) override {}
    // The request is dropped, so a step delayed through this runtime never runs.
    void schedule(Component&, std::string_view, double) override {}
    float delta_time() const override { return 0; }
    SaveStore& store() override { return store_; }
    void play_once(const SoundSource&, const SoundClip*) override {}
    void set_playback_position(SoundSource&, float) override {}
    bool open_url(std::string_view) override { return false; }
    AdsBackend& ads() override { return ads_; }
    const Settings& settings() const override { return settings_; }
    void reveal_controls() override {}
    void warn(std::string_view) override {}
    PlayerSettings& player_settings() override { return player_; }
    bool can_quit() const override { return false; }
    void request_quit() override {}
    void watch_taps(Component&) override {}

  private:
    // Values written here live in memory and last as long as this runtime.
    SaveStore store_{std::make_unique<MemoryStoreBackend>()};
    RecordingAds ads_;
    Settings settings_;
    PlayerSettings player_;
};

}  // namespace yashiki::testing
