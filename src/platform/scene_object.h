// Scene objects: the tree that every picture, control and behaviour hangs on.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/geometry.h"

namespace yashiki {

class Scene;

// The picture an object shows, tinted by `color`. With no picture the object
// draws a plain rectangle of the colour.
struct ImageElement {
    const Picture* picture = nullptr;
    Color color;
};

struct HandlerBinding {
    Component* component = nullptr;
    const HandlerDesc* handler = nullptr;
};

// A tappable control; a tap runs its handlers in the order they are bound.
struct Button {
    std::vector<HandlerBinding> on_tap;
};

// Where an object's sounds come from. One-shot clips overlap on it; a source
// with `music` plays that clip in a loop for as long as its object is shown
// in the hierarchy.
struct SoundSource {
    const SoundClip* music = nullptr;
    float volume = 1;
    // Where looping music starts next time it starts, in seconds.
    float music_start = 0;
};

class SceneObject {
  public:
    SceneObject(std::string name, Scene& scene) : name_(std::move(name)), scene_(&scene) {}
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& name() const { return name_; }
    Scene& scene() const { return *scene_; }
    SceneObject* parent() const { return parent_; }
    const std::vector<SceneObject*>& children() const { return children_; }
    void add_child(SceneObject& child);

    bool shown() const { return shown_; }
    void set_shown(bool shown) { shown_ = shown; }
    void show() { shown_ = true; }
    void hide() { shown_ = false; }
    // Shown, and so is every ancestor.
    bool shown_in_hierarchy() const;

    Vec3 position() const { return position_; }
    void set_position(Vec3 position) { position_ = position; }
    Point scale() const { return scale_; }
    void set_scale(Point scale) { scale_ = scale; }
    // The extent of the object's picture, control and clip, centred on its position.
    Size size() const { return size_; }
    void set_size(Size size) { size_ = size; }

    std::optional<ImageElement>& image() { return image_; }
    const std::optional<ImageElement>& image() const { return image_; }
    std::optional<Button>& button() { return button_; }
    const std::optional<Button>& button() const { return button_; }
    SoundSource& sound() { return sound_; }
    const SoundSource& sound() const { return sound_; }

    // A clipping object shows its descendants only inside its own rectangle.
    bool clips() const { return clips_; }
    void set_clips(bool clips) { clips_ = clips; }
    // A touch blocker swallows every tap inside its rectangle.
    bool blocks_touches() const { return blocks_touches_; }
    void set_blocks_touches(bool blocks) { blocks_touches_ = blocks; }

    Component& add_component(std::unique_ptr<Component> component, Runtime& runtime);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T>
    T* component() const {
        for (auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        return nullptr;
    }
    Component* component(std::string_view type_name) const;

    // Whether every component here lets a tap at this point through to the button.
    bool accepts_touch(Point point) const;

  private:
    friend class Scene;
    std::string name_;
    Scene* scene_;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    bool shown_ = true;
    Vec3 position_;
    Point scale_{1, 1};
    Size size_;
    std::optional<ImageElement> image_;
    std::optional<Button> button_;
    SoundSource sound_;
    bool clips_ = false;
    bool blocks_touches_ = false;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace yashiki
