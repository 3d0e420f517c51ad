// The frame loop, scene loads and the services components reach through the runtime.
#include "platform/game.h"

#include <algorithm>

namespace yashiki {

Game::Game(SceneFactory scenes, Services services)
    : scene_factory_(std::move(scenes)), services_(std::move(services)) {}

// The backend knows each playing source by its address inside a scene's object, so the music must
// stop while the scenes still exist. scene_ is null here if no first scene ever loaded.
Game::~Game() {
    if (scene_) stop_music_of(*scene_);
    stop_music_of(kept_);
}

// Nullopt means success. scene_ is set before the hooks run because collect() and the lookups the
// hooks may call read it.
std::optional<std::string> Game::start(std::string_view scene_name) {
    auto scene = scene_factory_(scene_name, *this);
    if (!scene) return scene.error();
    scene_ = std::move(*scene);
    start_scene(*scene_);
    return std::nullopt;
}

void Game::start_scene(Scene& scene) {
    collect();
    // A separate list, since a hook may call keep_across_loads(), which takes a root out of the
    // scene and rebuilds components_ during the loop.
    std::vector<Component*> created;
    for (auto& object : scene.objects())
        for (auto& c : object->components())
            created.push_back(c.get());
    // Every on_create, hidden objects included, runs before the first on_start, so on_start can
    // count on its neighbours being created. Components still hidden are started later by
    // run_updates().
    for (Component* c : created)
        c->on_create();
    for (Component* c : created) {
        if (!c->object().shown_in_hierarchy() || c->started_) continue;
        c->started_ = true;
        c->on_start();
    }
}

void Game::tick(double seconds) {
    // A 3 s stall advances the clock by 0.1 and a negative step by 0. Everything timed against
    // time_ follows this capped clock, not the wall clock.
    delta_time_ = static_cast<float>(std::clamp(seconds, 0.0, kMaxFrameStep));
    time_ += delta_time_;
    ++frames_;
    run_taps();
    // A load asked for by a tap is applied at once and the new scene gets no delayed calls or
    // updates this frame. If the load fails, the frame goes on with the old scene. A load asked
    // for by a delayed call skips the updates in the same way.
    if (!apply_scene_load()) {
        calls_.run_due(time_, [&] { return pending_scene_.has_value(); });
        if (!apply_scene_load()) run_updates();
        apply_scene_load();
    }
    sync_levels();
    sync_music();
    services_.sound.update();
    services_.store.commit(time_);
}

void Game::run_taps() {
    std::vector<Point> taps;
    // Swapped out first, so a tap sent by a handler waits for the next frame. Once a load is
    // pending the remaining taps are dropped, since they were aimed at the old scene.
    taps.swap(taps_);
    for (Point p : taps) {
        run_tap(p);
        if (pending_scene_) return;
    }
}

void Game::run_tap(Point point) {
    SceneObject* control = control_at(point);
    if (control == nullptr) return;
    // Copy: a handler may rebind or hide the control it was reached through.
    for (Component* watcher : tap_watchers_)
        watcher->on_tap();
    std::vector<HandlerBinding> bindings = control->button()->on_tap;
    for (const HandlerBinding& b : bindings) {
        b.handler->call(*b.component);
        if (pending_scene_) return;
    }
}

void Game::collect() {
    components_.clear();
    // The clip is checked only here, so sync_music() follows just the sources that had one at the
    // last collect().
    music_objects_.clear();
    for (const Scene* s : scenes()) {
        if (s == nullptr) continue;
        for (auto& object : s->objects()) {
            for (auto& c : object->components())
                components_.push_back(c.get());
            if (object->sound().music != nullptr) music_objects_.push_back(object.get());
        }
    }
}

void Game::run_updates() {
    updating_.assign(components_.begin(), components_.end());
    for (Component* c : updating_) {
        // Checked at each component's turn, so an object hidden by an earlier update is skipped in
        // the same frame.
        if (!c->object().shown_in_hierarchy()) continue;
        if (!c->started_) {
            c->started_ = true;
            c->on_start();
        }
        c->on_update();
        if (pending_scene_) return;
    }
}

bool Game::apply_scene_load() {
    if (!pending_scene_) return false;
    std::string name = std::move(*pending_scene_);
    // Cleared before the factory and the hooks run, so that a load requested by the new scene's
    // on_create stays pending as a new request.
    pending_scene_.reset();
    auto next = scene_factory_(name, *this);
    if (!next) {
        warn("cannot load scene \"" + name + "\": " + next.error());
        return false;
    }
    // Calls, music and tap watchers hold bare pointers into the old scene, so they go before the
    // assignment below destroys it. Kept objects belong to kept_ by now, and theirs survive the
    // load.
    calls_.drop_scene(*scene_);
    stop_music_of(*scene_);
    std::erase_if(tap_watchers_,
                  [&](Component* c) { return &c->object().scene() == scene_.get(); });
    scene_ = std::move(*next);
    start_scene(*scene_);
    return true;
}

void Game::sync_levels() {
    std::pair levels{services_.player.music_gain(), services_.player.sound_gain()};
    if (levels_ == levels) return;
    levels_ = levels;
    services_.sound.set_levels(levels.first, levels.second);
}

void Game::sync_music() {
    for (const SceneObject* object : music_objects_) {
        const SoundSource& source = object->sound();
        bool should_play = object->shown_in_hierarchy();
        auto it = std::find(playing_music_.begin(), playing_music_.end(), &source);
        bool playing = it != playing_music_.end();
        if (should_play && !playing) {
            // Starts from music_start, so music whose object was hidden and shown again does not
            // resume where it stopped.
            services_.sound.start_music(source, *source.music, source.music_start);
            playing_music_.push_back(&source);
        } else if (!should_play && playing) {
            services_.sound.stop_music(source);
            playing_music_.erase(it);
        }
    }
}

void Game::stop_music_of(const Scene& scene) {
    for (auto& object : scene.objects()) {
        auto it = std::find(playing_music_.begin(), playing_music_.end(), &object->sound());
        if (it == playing_music_.end()) continue;
        services_.sound.stop_music(**it);
        playing_music_.erase(it);
    }
}

std::vector<DrawItem> Game::draw_list() const {
    std::vector<DrawItem> items = build_draw_list(layers());
    double left = reveal_until_ - time_;
    if (left > 0 && scene_) {
        // Full strength until the last 0.4 s, then a linear fade: with 0.1 s left the opacity is
        // 0.25.
        auto opacity = static_cast<float>(std::min(1.0, left / kOutlineFadeSeconds));
        append_control_outlines(items, reachable_controls(layers()),
                                Rect::centred({0, 0}, scene_->canvas()), opacity);
    }
    return items;
}

Component* Game::find_component(std::string_view reference) const {
    // The current scene is asked first, so its component wins over a kept one that answers to the
    // same reference.
    if (scene_)
        if (Component* c = scene_->find_component(reference)) return c;
    return kept_.find_component(reference);
}

SceneObject* Game::find_object(std::string_view name) const {
    if (scene_)
        if (SceneObject* o = scene_->find(name)) return o;
    return kept_.find(name);
}

void Game::keep_across_loads(SceneObject& root) {
    // A root that is already kept, or belongs to an overlay, is left alone.
    if (&root.scene() != scene_.get()) return;
    scene_->move_root_to(root, kept_);
    collect();
}

void Game::schedule(Component& component, std::string_view handler, double seconds) {
    // The name is resolved now, so a misspelt handler is reported when it is scheduled rather than
    // when it falls due.
    const HandlerDesc* h = component.type().handler(handler);
    if (h == nullptr) {
        warn(std::string(component.type().name) + " has no handler \"" + std::string(handler) +
             "\" to schedule");
        return;
    }
    calls_.schedule(component, *h, time_ + seconds);
}

void Game::play_once(const SoundSource& source, const SoundClip* clip) {
    if (clip != nullptr) services_.sound.play_once(source, *clip);
}

void Game::set_playback_position(SoundSource& source, float seconds) {
    // Stored even when the source is silent: sync_music() then starts it from this position.
    source.music_start = seconds;
    if (std::find(playing_music_.begin(), playing_music_.end(), &source) != playing_music_.end())
        services_.sound.seek_music(source, seconds);
}

bool Game::open_url(std::string_view address) {
    if (!is_web_address(address)) {
        warn("refused to open \"" + std::string(address) +
             "\": only http and https addresses open");
        return false;
    }
    services_.browser.open(std::string(address));
    return true;
}

void Game::warn(std::string_view message) {
    // Calling an empty std::function would throw, so without a listener the message is dropped.
    if (services_.warn) services_.warn(message);
}

}  // namespace yashiki
