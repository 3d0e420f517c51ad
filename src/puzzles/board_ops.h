// Small reads and writes on a board's scene-bound arrays that tolerate a scene
// binding an array shorter than its board uses: a missing object is skipped
// and a missing state entry is added as 0.
#pragma once

#include <cstddef>

#include "platform/component.h"
#include "platform/scene_object.h"

namespace yashiki::boards {

inline SceneObject* object_at(const ObjectList& objects, std::size_t index) {
    return index < objects.size() ? objects[index] : nullptr;
}

// The entry of a state array, which grows with zeros to hold it.
inline int& state_at(IntList& states, std::size_t index) {
    if (index >= states.size()) states.resize(index + 1, 0);
    return states[index];
}

inline void set_shown(SceneObject* object, bool shown) {
    if (object != nullptr) object->set_shown(shown);
}

// Whether the object's image shows this very picture.
inline bool shows(const SceneObject* object, const Picture* picture) {
    return object != nullptr && object->image() && object->image()->picture == picture;
}

inline void show_picture(SceneObject* object, const Picture* picture) {
    if (object != nullptr && object->image()) object->image()->picture = picture;
}

}  // namespace yashiki::boards
