// Look-ups in component tables, and scheduling through the runtime.
#include "platform/component.h"

#include <algorithm>

#include "platform/runtime.h"

namespace yashiki {

// Puts field kinds into words, finds table rows by name and forwards delayed calls to the runtime.
// The look-ups scan in table order and return a pointer into the table itself, or nullptr when no
// row matches, so callers must test the result.
std::string_view field_kind_name(FieldKind kind) {
    switch (kind) {
        case FieldKind::Int:
            return "integer";
        case FieldKind::Float:
            return "number";
        case FieldKind::String:
            return "string";
        case FieldKind::Object:
            return "object name";
        case FieldKind::ObjectList:
            return "array of object names";
        case FieldKind::Picture:
            return "picture";
        case FieldKind::PictureList:
            return "array of pictures";
        case FieldKind::Clip:
            return "sound clip";
        case FieldKind::Source:
            return "name of an object with a sound source";
        case FieldKind::IntList:
            return "array of integers";
    }
    // Reached only by a value outside the enum; without a default case, a compiler can warn when a
    // new kind has no name.
    return "unknown";
}

const FieldDesc* ComponentType::field(std::string_view field_name) const {
    auto it = std::find_if(fields.begin(), fields.end(),
                           [&](const FieldDesc& f) { return f.name == field_name; });
    return it == fields.end() ? nullptr : &*it;
}

const HandlerDesc* ComponentType::handler(std::string_view handler_name) const {
    auto it = std::find_if(handlers.begin(), handlers.end(),
                           [&](const HandlerDesc& h) { return h.name == handler_name; });
    return it == handlers.end() ? nullptr : &*it;
}

// Needs runtime_, which is still null while a constructor runs, so a component's constructor must
// not call this.
void Component::invoke(std::string_view name, double seconds) {
    runtime_->schedule(*this, name, seconds);
}

}  // namespace yashiki
