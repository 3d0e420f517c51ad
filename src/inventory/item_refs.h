// ItemManager's fields as table data: an integer that is either a field of its
// own or one element of one of its arrays, and likewise a scene object.
#pragma once

#include <cstddef>

#include "inventory/item_manager.h"

namespace yashiki::item_refs {

struct IntRef {
    int ItemManager::*field = nullptr;
    IntList ItemManager::*list = nullptr;
    std::size_t element = 0;
};

struct ObjectRef {
    SceneObject* ItemManager::*field = nullptr;
    ObjectList ItemManager::*list = nullptr;
    std::size_t element = 0;
};

constexpr IntRef ref(int ItemManager::*field) {
    return {field};
}
constexpr IntRef ref(IntList ItemManager::*list, std::size_t element) {
    return {nullptr, list, element};
}
constexpr ObjectRef ref(SceneObject* ItemManager::*field) {
    return {field};
}
constexpr ObjectRef ref(ObjectList ItemManager::*list, std::size_t element) {
    return {nullptr, list, element};
}

// The integer named; nullptr for an element beyond an array the scene made shorter.
inline int* resolve(ItemManager& items, const IntRef& r) {
    if (r.field != nullptr) return &(items.*r.field);
    IntList& list = items.*r.list;
    return r.element < list.size() ? &list[r.element] : nullptr;
}

// The object named; nullptr for none, as for an unbound field.
inline SceneObject* resolve(const ItemManager& items, const ObjectRef& r) {
    if (r.field != nullptr) return items.*r.field;
    if (r.list == nullptr) return nullptr;
    const ObjectList& list = items.*r.list;
    return r.element < list.size() ? list[r.element] : nullptr;
}

}  // namespace yashiki::item_refs
