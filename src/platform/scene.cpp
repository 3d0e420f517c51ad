// Scene bookkeeping: creation, look-up by name, moving objects between scenes.
#include "platform/scene.h"

#include <algorithm>

namespace yashiki {

// Owns its objects in creation order and keeps two views onto them: a name map for look-up and a
// list of roots. Creating an object updates the owner list, the map and either the parent's
// children or the roots, or nothing at all when the name is taken. Moving a root passes ownership
// and map entries to the other scene object by object, so pointers to the objects stay valid.
SceneObject* Scene::create_object(std::string name, SceneObject* parent) {
    if (by_name_.contains(name)) return nullptr;
    auto object = std::make_unique<SceneObject>(name, *this);
    SceneObject* result = object.get();
    objects_.push_back(std::move(object));
    by_name_.emplace(std::move(name), result);
    if (parent != nullptr)
        parent->add_child(*result);
    else
        roots_.push_back(result);
    return result;
}

SceneObject* Scene::find(std::string_view name) const {
    auto it = by_name_.find(name);
    return it == by_name_.end() ? nullptr : it->second;
}

Component* Scene::find_component(std::string_view reference) const {
    if (auto colon = reference.find(':'); colon != std::string_view::npos) {
        SceneObject* object = find(reference.substr(0, colon));
        return object ? object->component(reference.substr(colon + 1)) : nullptr;
    }
    if (SceneObject* named = find(reference))
        if (Component* c = named->component(reference)) return c;
    Component* only = nullptr;
    for (auto& object : objects_) {
        if (Component* c = object->component(reference)) {
            // A second object with this type makes the bare name ambiguous, so the answer is
            // nullptr, not the first match.
            if (only != nullptr) return nullptr;
            only = c;
        }
    }
    return only;
}

void Scene::adopt_subtree(SceneObject& root, Scene& target) {
    for_each_in_tree(root, [&](SceneObject& o) {
        auto owned = std::find_if(objects_.begin(), objects_.end(),
                                  [&](const auto& p) { return p.get() == &o; });
        o.scene_ = &target;
        target.by_name_.emplace(o.name(), &o);
        // The move leaves a null slot behind, which the erase closes without disturbing the
        // creation order of the rest.
        target.objects_.push_back(std::move(*owned));
        objects_.erase(owned);
        by_name_.erase(o.name());
    });
}

void Scene::move_root_to(SceneObject& root, Scene& target) {
    auto it = std::find(roots_.begin(), roots_.end(), &root);
    // The name test also ends a move into the same scene, whose map already holds the root.
    if (it == roots_.end() || target.by_name_.contains(root.name())) return;
    roots_.erase(it);
    adopt_subtree(root, target);
    target.roots_.push_back(&root);
}

}  // namespace yashiki
