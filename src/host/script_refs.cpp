// Resolving the components, fields and objects that script lines name.
#include <algorithm>

#include "host/script_fields.h"
#include "host/script_slot.h"

namespace yashiki::script {

namespace {

// Turns the text of a script reference into pointers to live components, fields and scene objects,
// or into a Failure saying which part did not resolve. Resolution is layered: an object reference
// may be a field reference, which needs a component reference, which may name an object. Each
// layer passes the failure of the one below up unchanged, so the message concerns the part that
// was wrong. The pointers found belong to the game.
std::string in_scene(const World& world) {
    return " in scene " + in_quotes(world.game.scene().name());
}

std::vector<Component*> of_type(const World& world, std::string_view type) {
    std::vector<Component*> found;
    for (Component* c : world.game.components())
        if (c->type().name == type) found.push_back(c);
    return found;
}

// Lists the instances in the form a script can use, such as "Left:Door, Right:Door", so the
// message shows how to make the reference exact.
std::string several(const World& world, std::string_view type) {
    std::string names;
    for (Component* c : of_type(world, type))
        names += (names.empty() ? "" : ", ") + c->object().name() + ":" + std::string(type);
    return names;
}

Failure component_failure(std::string found) {
    return {"a component \"Type\" or \"Object:Type\"", std::move(found)};
}

Checked<Component*> on_object(const World& world, std::string_view object, std::string_view type) {
    SceneObject* o = world.game.find_object(object);
    if (o == nullptr) return component_failure("no object " + in_quotes(object) + in_scene(world));
    if (Component* c = o->component(type)) return c;
    return component_failure("object " + in_quotes(object) + " has no " + std::string(type) +
                             " component");
}

// Splits "field[3]" into the name and the index.
struct IndexedName {
    std::string_view name;
    std::optional<std::size_t> index;
};

// A reference without a bracket has no index and means the whole field. "numbers[2]" splits into
// "numbers" and 2.
Checked<IndexedName> split_index(std::string_view written) {
    auto open = written.find('[');
    if (open == std::string_view::npos) return IndexedName{written, std::nullopt};
    // The second test refuses empty brackets: in "a[]" the bracket is at 1 and the size is 3, so 3
    // > 2 fails, while "a[3]" gives 3 > 3 and goes on.
    if (written.back() != ']' || open + 2 > written.size() - 1)
        return Failure{"a field, or a list entry such as numbers[2]", in_quotes(written)};
    auto n = parse_int(written.substr(open + 1, written.size() - open - 2), "a list index");
    // A negative index is refused before the cast, which would turn it into a huge unsigned one.
    if (!n || *n < 0) return Failure{"a list index of 0 or more", in_quotes(written)};
    return IndexedName{written.substr(0, open), static_cast<std::size_t>(*n)};
}

// Refuses an index on a field that is not a list, or one at or past the end: a list of 3 accepts 0
// to 2. The size is read now, so the result is good only while the list keeps its length.
Outcome check_index(const FieldRef& ref) {
    if (!ref.index) return std::nullopt;
    std::string whole =
        std::string(ref.component->type().name) + "." + std::string(ref.field->name);
    auto size = list_size(*ref.component, *ref.field);
    if (!size) return Failure{"a list field to index", whole + " is " + kind_text(ref.field->kind)};
    if (*ref.index >= *size)
        return Failure{"an index below " + std::to_string(*size) + " (" + whole + " has " +
                           std::to_string(*size) + (*size == 1 ? " entry)" : " entries)"),
                       std::to_string(*ref.index)};
    return std::nullopt;
}

}  // namespace

Checked<Component*> resolve_component(const World& world, std::string_view reference) {
    auto colon = reference.find(':');
    std::string_view type =
        colon == std::string_view::npos ? reference : reference.substr(colon + 1);
    // The type is checked first, so a misspelled type is reported as such and not as a component
    // missing from the scene.
    if (world.registry.find(type) == nullptr)
        return component_failure("no component type " + in_quotes(type));
    if (colon != std::string_view::npos) return on_object(world, reference.substr(0, colon), type);
    if (Component* c = world.game.find_component(reference)) return c;
    // find_component gave nothing, so the instances are counted to tell the two cases apart: none
    // in the scene, or several that the bare type name cannot choose between.
    if (of_type(world, type).empty())
        return component_failure("no " + std::string(type) + " component" + in_scene(world));
    return component_failure("several " + std::string(type) + " components" + in_scene(world) +
                             "; name one of " + several(world, type));
}

Checked<FieldRef> resolve_field(const World& world, std::string_view ref) {
    // The last dot separates the field, so "Left:Door.parts[2]" gives the component "Left:Door"
    // and the field "parts[2]".
    auto dot = ref.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == ref.size())
        return Failure{"Component.field", in_quotes(ref)};
    auto component = resolve_component(world, ref.substr(0, dot));
    if (!component) return component.failure();
    auto name = split_index(ref.substr(dot + 1));
    if (!name) return name.failure();
    const ComponentType& type = (*component)->type();
    const FieldDesc* field = type.field(name->name);
    if (field == nullptr)
        return Failure{"a field of " + std::string(type.name),
                       std::string(type.name) + " has no field " + in_quotes(name->name)};
    FieldRef result{*component, field, name->index, std::string(ref)};
    // Checked here so that callers receive an index that lies within the list.
    if (auto bad = check_index(result)) return *bad;
    return result;
}

Checked<SceneObject*> resolve_object(const World& world, std::string_view ref) {
    // The whole text is tried as an object name first, so an object whose name contains a dot wins
    // over a field written the same way.
    if (SceneObject* o = world.game.find_object(ref)) return o;
    if (ref.find('.') == std::string_view::npos)
        return Failure{"an object name, or an object field such as Manager.field",
                       "no object " + in_quotes(ref) + in_scene(world)};
    auto field = resolve_field(world, ref);
    if (!field) return field.failure();
    Slot slot = slot_of(*field);
    if (slot.kind != FieldKind::Object)
        return Failure{"an object field", field->written + " is " + kind_text(slot.kind)};
    // The slot's address is untyped, so this cast is valid only after the kind check above.
    SceneObject* object = *static_cast<SceneObject**>(slot.at);
    // An empty field is a failure, which lets callers dereference the object without a null check.
    if (object == nullptr) return Failure{"an object in " + field->written, "none"};
    return object;
}

}  // namespace yashiki::script
