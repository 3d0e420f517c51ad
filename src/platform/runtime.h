// What a component may ask of the platform while the game runs.
//
// The game owns one Runtime (the Game) and hands it to every component it
// creates; nothing reaches the platform through a global.
#pragma once

#include <string_view>

#include "platform/ads.h"
#include "platform/assets.h"
#include "platform/player_settings.h"
#include "platform/save_store.h"
#include "platform/scene_object.h"
#include "platform/settings.h"

namespace yashiki {

class Runtime {
  public:
    virtual ~Runtime() = default;

    // The object of this name in the current scene or among those kept across loads.
    virtual SceneObject* find_object(std::string_view name) const = 0;
    // Replaces the current scene at the end of the running handler; the
    // replaced scene's pending delayed calls are dropped with it.
    virtual void load_scene(std::string_view name) = 0;
    // Keeps a root object (and everything under it) when the scene is replaced.
    virtual void keep_across_loads(SceneObject& root) = 0;

    virtual void schedule(Component& component, std::string_view handler, double seconds) = 0;
    // Seconds the last frame took.
    virtual float delta_time() const = 0;

    virtual SaveStore& store() = 0;
    virtual void play_once(const SoundSource& source, const SoundClip* clip) = 0;
    // Moves the source's music to `seconds`, now if it plays, else where it will start.
    virtual void set_playback_position(SoundSource& source, float seconds) = 0;
    // Opens an http or https address; anything else is refused with false.
    virtual bool open_url(std::string_view address) = 0;
    virtual AdsBackend& ads() = 0;
    virtual const Settings& settings() const = 0;
    // Outlines, for a moment, every control a tap can reach in what is shown now.
    virtual void reveal_controls() = 0;
    // Tells the player, once, of a problem the game works around (a bad setting).
    virtual void warn(std::string_view message) = 0;
    // The player's own settings (volumes, mute); the game applies the sound ones each frame.
    virtual PlayerSettings& player_settings() = 0;
    // Whether the front end can end the game (a desktop window can; a browser tab cannot).
    virtual bool can_quit() const = 0;
    // Ends the game after this frame, with what it left committed, as closing the window does.
    virtual void request_quit() = 0;
    // Calls the component's on_tap before the handlers of every tap, while its scene runs.
    virtual void watch_taps(Component& watcher) = 0;
};

}  // namespace yashiki
