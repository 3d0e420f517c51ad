// Where a field reference's value lives: the field itself, or one entry of a list field.
#pragma once

#include <optional>

#include "host/script_fields.h"

namespace yashiki::script {

// `at` points at a value of `kind`: an entry of a list has the list's element kind.
struct Slot {
    FieldKind kind;
    void* at;
};

// The number of entries of a list field; nothing for other kinds.
std::optional<std::size_t> list_size(Component& component, const FieldDesc& field);

// The slot of a resolved reference (its index already checked).
Slot slot_of(const FieldRef& ref);

}  // namespace yashiki::script
