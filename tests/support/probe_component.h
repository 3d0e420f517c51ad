// A test component with a field of every bindable kind and a few handlers,
// for fixture scenes of the platform's own tests.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/component_registry.h"
#include "platform/runtime.h"
#include "platform/scene_object.h"

namespace yashiki::testing {

class Probe : public Component {
  public:
    static const ComponentType& type_info();
    const ComponentType& type() const override { return type_info(); }

    void on_start() override { ++starts; }
    void on_update() override { ++updates; }

    // Handlers: count presses, schedule a delayed step, play a clip, show a target.
    void Press() { ++presses; }
    void PressLater() { invoke("Later", delay); }
    void Later() { ++later; }
    void Beep() { runtime().play_once(object().sound(), clip); }
    void ShowTarget() {
        if (target != nullptr) target->show();
    }
    void HideTarget() {
        if (target != nullptr) target->hide();
    }
    void LoadOther() { runtime().load_scene(other_scene); }

    int presses = 0;
    int later = 0;
    int starts = 0;
    int updates = 0;
    float delay = 1;
    std::string other_scene;
    std::string label;
    SceneObject* target = nullptr;
    ObjectList targets;
    const Picture* picture = nullptr;
    PictureList pictures;
    const SoundClip* clip = nullptr;
    SoundSource* source = nullptr;
    IntList numbers = IntList(3);
};

// Registers Probe; pass as SessionOptions::extra_components.
void register_probe(ComponentRegistry& registry);

}  // namespace yashiki::testing
