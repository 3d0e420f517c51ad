// Feedback for a tap that changes nothing: a soft sound, a short shake of the
// tapped picture or a line such as "Out of reach.", so that a player can tell
// a dead tap from a missed one.
//
// `TapResponse` sits on a control beside the handlers of the game's managers;
// its handler `Respond` comes last in the control's list. `FeedbackManager`
// (one per scene, on the object of that name) takes a print of the scene as
// each tap begins (Runtime::watch_taps), before the control's handlers run,
// so `Respond` tells whether they changed anything by printing the scene
// again. No print is taken on a frame without a tap.
#pragma once

#include <cstdint>

#include "platform/component.h"
#include "platform/scene_object.h"

namespace yashiki {

// A hash of what decides what the game does and shows: every object's shown
// flag, place, picture and tint, and every component's integer, number,
// string, object, picture and integer-list fields.
std::uint64_t scene_print(const Scene& scene);

class FeedbackManager : public Component {
  public:
    static const ComponentType& type_info();
    const ComponentType& type() const override { return type_info(); }

    void on_start() override;
    void on_update() override;
    // The print is taken as each tap begins, not every frame: a still view pays nothing for it.
    void on_tap() override { reprint(); }

    // Whether the scene is as it was when the tap began.
    bool unchanged() const { return scene_print(object().scene()) == print_; }
    void reprint() { print_ = scene_print(object().scene()); }
    // Shows `line` on the line object for a moment, or nothing for none.
    void say(const Picture* line);
    void sound(const SoundClip* clip) const;

    // Hides the line once the last line shown has had its moment.
    void Quiet();

  private:
    std::uint64_t print_ = 0;
    int lines_pending_ = 0;
    // Where the view stage stood when the line was shown: a line belongs to its view.
    Vec3 said_at_;

  public:
    SceneObject* Line_Go = nullptr;
    // The view stage; when it moves to another view the line goes with the old one.
    SceneObject* Stage_Go = nullptr;
    SoundSource* audioSource = nullptr;
};

class TapResponse : public Component {
  public:
    static const ComponentType& type_info();
    const ComponentType& type() const override { return type_info(); }

    // Last in a control's handlers: responds if the handlers before it changed nothing.
    void Respond();
    // One step of the shake, by delayed call.
    void Shake();

  private:
    FeedbackManager* manager() const;
    void start_shake();

    Vec3 rest_;
    std::size_t shake_step_ = 0;

  public:
    SceneObject* Shake_Go = nullptr;
    const Picture* Line = nullptr;
    // Once this object is shown (what shows the spot's use is done) the line is no longer true:
    // the tap answers with its sound alone.
    SceneObject* Until_Go = nullptr;
    const SoundClip* Oto = nullptr;
};

}  // namespace yashiki
