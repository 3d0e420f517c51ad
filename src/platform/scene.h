// A scene: the objects of one screen of the game, owned in creation order.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/scene_object.h"

namespace yashiki {

class Scene {
  public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // The canvas this scene is laid out for, in scene units.
    Size canvas() const { return canvas_; }
    void set_canvas(Size canvas) { canvas_ = canvas; }

    // A new object, as the last child of `parent` or as the last root.
    // Names are unique within a scene: nullptr if the name is taken.
    SceneObject* create_object(std::string name, SceneObject* parent = nullptr);
    SceneObject* find(std::string_view name) const;

    const std::vector<SceneObject*>& roots() const { return roots_; }
    // Every object, parents before children, in the order they were created.
    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }

    // The component `reference` names: "Type" or "Object:Type". A bare type means
    // the one on the object named like the type, or else the scene's only one.
    Component* find_component(std::string_view reference) const;

    // Moves a root object and its subtree from this scene into `target`.
    void move_root_to(SceneObject& root, Scene& target);

  private:
    void adopt_subtree(SceneObject& root, Scene& target);

    std::string name_;
    Size canvas_{720, 1280};
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> roots_;
    std::map<std::string, SceneObject*, std::less<>> by_name_;
};

// Calls `visit` for every object of the subtree in drawing order: an object
// before its children, earlier siblings before later ones.
template <class Visit>
void for_each_in_tree(SceneObject& root, Visit&& visit) {
    visit(root);
    for (SceneObject* child : root.children())
        for_each_in_tree(*child, visit);
}

}  // namespace yashiki
