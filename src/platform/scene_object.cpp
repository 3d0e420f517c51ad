// The scene-object tree: visibility in the hierarchy, components, touch filters.
#include "platform/scene_object.h"

#include <algorithm>

namespace yashiki {

// Links objects into a tree by raw pointers that own nothing, and visibility is found by climbing
// the parent links. Components are owned by their object, and lookups and touch checks walk them
// in the order they were added.
void SceneObject::add_child(SceneObject& child) {
    child.parent_ = this;
    children_.push_back(&child);
}

bool SceneObject::shown_in_hierarchy() const {
    for (const SceneObject* o = this; o != nullptr; o = o->parent_)
        if (!o->shown_) return false;
    return true;
}

Component& SceneObject::add_component(std::unique_ptr<Component> component, Runtime& runtime) {
    component->object_ = this;
    component->runtime_ = &runtime;
    components_.push_back(std::move(component));
    return *components_.back();
}

Component* SceneObject::component(std::string_view type_name) const {
    for (auto& c : components_)
        if (c->type().name == type_name) return c.get();
    return nullptr;
}

bool SceneObject::accepts_touch(Point point) const {
    // With no components this is true, and the first refusal ends the walk.
    return std::all_of(components_.begin(), components_.end(),
                       [&](const auto& c) { return c->accepts_touch(point); });
}

}  // namespace yashiki
