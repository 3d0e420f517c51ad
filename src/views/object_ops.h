// Small operations on scene-bound objects that tolerate a binding the scene left
// empty, so that a gap in a scene file costs one effect and never a crash.
#pragma once

#include <cstddef>

#include "platform/component.h"
#include "platform/scene_object.h"

namespace yashiki {

inline void set_shown(SceneObject* object, bool shown) {
    if (object != nullptr) object->set_shown(shown);
}

// Shows or hides the first `count` objects of the list.
inline void set_shown(const ObjectList& objects, std::size_t count, bool shown) {
    for (std::size_t i = 0; i < count && i < objects.size(); ++i)
        set_shown(objects[i], shown);
}

inline void set_position(SceneObject* object, Vec3 position) {
    if (object != nullptr) object->set_position(position);
}

// Makes the object's image show entry `index` of the list.
inline void show_entry(SceneObject* object, const PictureList& pictures, std::size_t index) {
    if (object == nullptr || !object->image() || index >= pictures.size()) return;
    object->image()->picture = pictures[index];
}

}  // namespace yashiki
