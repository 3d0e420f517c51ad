// The Game: owns the scenes, the delayed calls and the services, and runs frames.
//
// Front ends and the scripted host drive it through tap() and tick() only.
// A frame runs, in order: the taps received since the last frame, the due
// delayed calls, the per-frame updates, the music sources, the store commit.
// Drawing follows from draw_list().
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads.h"
#include "platform/browser.h"
#include "platform/control_outlines.h"
#include "platform/delayed_calls.h"
#include "platform/expected.h"
#include "platform/render_model.h"
#include "platform/runtime.h"
#include "platform/save_store.h"
#include "platform/scene.h"
#include "platform/sound.h"

namespace yashiki {

// Builds a scene by name; the game runs its hooks.
using SceneFactory = std::function<Expected<std::unique_ptr<Scene>>(std::string_view, Runtime&)>;

struct Services {
    SaveStore& store;
    SoundBackend& sound;
    BrowserBackend& browser;
    AdsBackend& ads;
    Settings settings;
    // One line per problem the player should hear of; the game goes on.
    std::function<void(std::string_view)> warn;
    // Drawn and tapped above every scene, across loads: a backend's own layer.
    const Scene* overlay = nullptr;
    // Above that, the notices the game shows the player (platform/notices.h).
    const Scene* notices = nullptr;
    // The front end ends the game when asked (Runtime::request_quit).
    bool can_quit = false;
    // The player's settings as the game starts; the front end reads them back to keep them.
    PlayerSettings player = {};
};

class Game final : public Runtime {
  public:
    // A stalled frame counts as at most this long, so a pause does not fire
    // seconds of delayed calls at once.
    static constexpr double kMaxFrameStep = 0.1;

    Game(SceneFactory scenes, Services services);
    ~Game() override;

    // Loads the first scene; an error names what is wrong with its files.
    std::optional<std::string> start(std::string_view scene_name);

    void tap(Point canvas_point) { taps_.push_back(canvas_point); }
    void tick(double seconds);

    double time() const { return time_; }
    std::uint64_t frames() const { return frames_; }
    Scene& scene() { return *scene_; }
    const Scene& scene() const { return *scene_; }
    const Scene& kept() const { return kept_; }
    Layers layers() const { return {scene_.get(), &kept_, services_.overlay, services_.notices}; }
    const DelayedCalls& delayed_calls() const { return calls_; }
    // Every component of the current scene and of the kept objects, in object order.
    const std::vector<Component*>& components() const { return components_; }
    // What a tap at this point would reach now.
    SceneObject* control_at(Point point) const { return yashiki::control_at(layers(), point); }
    // The scenes' pictures and, while they are revealed, the reachable controls' outlines.
    std::vector<DrawItem> draw_list() const;
    // The component "Type" or "Object:Type" of the current scene or the kept objects.
    Component* find_component(std::string_view reference) const;

    // Runtime
    SceneObject* find_object(std::string_view name) const override;
    void load_scene(std::string_view name) override { pending_scene_ = std::string(name); }
    void keep_across_loads(SceneObject& root) override;
    void schedule(Component& component, std::string_view handler, double seconds) override;
    float delta_time() const override { return delta_time_; }
    SaveStore& store() override { return services_.store; }
    void play_once(const SoundSource& source, const SoundClip* clip) override;
    void set_playback_position(SoundSource& source, float seconds) override;
    bool open_url(std::string_view address) override;
    AdsBackend& ads() override { return services_.ads; }
    const Settings& settings() const override { return services_.settings; }
    void reveal_controls() override { reveal_until_ = time_ + kOutlineSeconds; }
    void warn(std::string_view message) override;
    PlayerSettings& player_settings() override { return services_.player; }
    const PlayerSettings& player_settings() const { return services_.player; }
    bool can_quit() const override { return services_.can_quit; }
    void request_quit() override { quit_requested_ = services_.can_quit; }
    void watch_taps(Component& watcher) override { tap_watchers_.push_back(&watcher); }
    // True once a control or a key asked to end the game; the front end ends it.
    bool quit_requested() const { return quit_requested_; }

  private:
    std::array<const Scene*, 2> scenes() const { return {scene_.get(), &kept_}; }
    void run_taps();
    void run_tap(Point point);
    void run_updates();
    void sync_music();
    // Hands the player's volumes to the sound backend when they changed.
    void sync_levels();
    // Finds the components and the music sources again; a scene's objects and
    // components are all made when it loads, so only a load or a kept root
    // changes them, and a frame need not walk every object to find the few.
    void collect();
    void stop_music_of(const Scene& scene);
    // Applies a requested scene load; true if one happened.
    bool apply_scene_load();
    void start_scene(Scene& scene);

    SceneFactory scene_factory_;
    Services services_;
    std::unique_ptr<Scene> scene_;
    Scene kept_{"kept"};
    DelayedCalls calls_;
    std::vector<Point> taps_;
    std::optional<std::string> pending_scene_;
    std::vector<const SoundSource*> playing_music_;
    std::vector<Component*> components_;
    std::vector<const SceneObject*> music_objects_;
    // This frame's updates, copied from components_ since an update may keep a root.
    std::vector<Component*> updating_;
    std::vector<Component*> tap_watchers_;
    double time_ = 0;
    // The outlines of the reachable controls are drawn until this time.
    double reveal_until_ = -1;
    float delta_time_ = 0;
    std::uint64_t frames_ = 0;
    bool quit_requested_ = false;
    // The volumes the sound backend was last given; none before the first frame.
    std::optional<std::pair<float, float>> levels_;
};

}  // namespace yashiki
