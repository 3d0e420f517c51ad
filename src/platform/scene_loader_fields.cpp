// Creating components and binding their fields through the component's field table.
//
// Values are stored at once; object and sound-source names are kept and
// filled in once every file is read, so a field may name a later object.
#include "platform/scene_loader_internal.h"

namespace yashiki::scene_loading {

namespace {

// Turns a component entry of a scene file into a component on its object. build_component creates
// and attaches it, bind_fields matches each key to the type's field table, and bind_field converts
// the value by the field's kind and writes it through a slot reference. Object and sound-source
// names are queued in the state with the address of the slot that waits for them. Components and
// their object lists must therefore stay where they are until resolve_references has filled those
// slots.
struct Binding {
    const Json& value;
    const Where& where;
    Component& component;
    const FieldDesc& field;
    LoadState& state;

    template <class T>
    T& slot() const {
        return field.of<T>(component);
    }
    std::string label() const {
        return std::string(component.type().name) + "." + std::string(field.name);
    }
    void wrong(const Where& at, std::string_view what) const {
        report(state, at, label() + ": " + std::string(what));
    }
    void expect_kind(const Where& at, const Json& got) const {
        wrong(at,
              "expected " + with_article(field_kind_name(field.kind)) + ", got " + describe(got));
    }
};

template <class T>
void store(const Binding& b, const Expected<T>& read) {
    // A value that fails to convert leaves the field as the component's own construction set it.
    if (read)
        b.slot<T>() = read.value();
    else
        b.wrong(b.where, read.error());
}

bool is_name(const Json& value) {
    return value.is_string() && !value.get_ref<const std::string&>().empty();
}

// Callers pass exactly one of `object` and `source`; the other is null and tells
// resolve_references which kind of slot to fill. An empty name is refused like a value of the
// wrong type.
void refer(const Binding& b, const Json& value, const Where& where, SceneObject** object,
           SoundSource** source) {
    if (!is_name(value)) return b.expect_kind(where, value);
    b.state.references.push_back({where, value.get<std::string>(), object, source});
}

void bind_object_list(const Binding& b) {
    if (!b.value.is_array()) return b.expect_kind(b.where, b.value);
    ObjectList& list = b.slot<ObjectList>();
    // The list gets its full size before any element's address is queued. Growing it step by step
    // could move the elements and leave earlier addresses dangling. Entries are null until
    // resolved.
    list.assign(b.value.size(), nullptr);
    for (std::size_t i = 0; i < b.value.size(); ++i)
        refer(b, b.value[i], b.where.at(i), &list[i], nullptr);
}

void bind_picture_list(const Binding& b) {
    if (!b.value.is_array()) return b.expect_kind(b.where, b.value);
    PictureList pictures;
    for (std::size_t i = 0; i < b.value.size(); ++i) {
        auto picture = read_picture(b.value[i], b.where.at(i), b.state);
        // A null keeps the place of a picture that failed, so later entries keep their index.
        pictures.push_back(picture ? *picture : nullptr);
    }
    b.slot<PictureList>() = std::move(pictures);
}

void bind_int_list(const Binding& b) {
    if (!b.value.is_array()) return b.expect_kind(b.where, b.value);
    IntList numbers;
    for (std::size_t i = 0; i < b.value.size(); ++i) {
        auto n = int_value(b.value[i]);
        if (!n) b.wrong(b.where.at(i), n.error());
        // A bad entry counts as 0 and the loop goes on: [3, "x", 5] is stored as 3, 0, 5 with one
        // problem, at index 1.
        numbers.push_back(n ? *n : 0);
    }
    b.slot<IntList>() = std::move(numbers);
}

void bind_field(const Binding& b) {
    // There is no default case, so a compiler can warn when a new FieldKind is not handled here.
    switch (b.field.kind) {
        case FieldKind::Int:
            return store(b, int_value(b.value));
        case FieldKind::Float:
            return store(b, float_value(b.value));
        case FieldKind::String:
            return store(b, string_value(b.value));
        case FieldKind::Object:
            return refer(b, b.value, b.where, &b.slot<SceneObject*>(), nullptr);
        case FieldKind::ObjectList:
            return bind_object_list(b);
        case FieldKind::Picture:
            if (auto picture = read_picture(b.value, b.where, b.state))
                b.slot<const Picture*>() = *picture;
            return;
        case FieldKind::PictureList:
            return bind_picture_list(b);
        case FieldKind::Clip:
            if (auto clip = read_clip(b.value, b.where, b.state))
                b.slot<const SoundClip*>() = *clip;
            return;
        case FieldKind::Source:
            return refer(b, b.value, b.where, nullptr, &b.slot<SoundSource*>());
        case FieldKind::IntList:
            return bind_int_list(b);
    }
}

std::vector<std::string_view> field_names(const ComponentType& type) {
    std::vector<std::string_view> names;
    for (const FieldDesc& f : type.fields)
        names.push_back(f.name);
    return names;
}

void bind_fields(const Json& fields, const Where& where, Component& component, LoadState& state) {
    if (!fields.is_object()) {
        report(state, where, "expected an object of field values, got " + describe(fields));
        return;
    }
    const ComponentType& type = component.type();
    for (const auto& [key, value] : fields.items()) {
        const FieldDesc* field = type.field(key);
        // An unknown key is reported and skipped, and the remaining fields are still bound, so
        // several misspellings show up in one load.
        if (field == nullptr) {
            report(state, where.at(key),
                   std::string(type.name) + " has no field " + in_quotes(key) +
                       did_you_mean(key, field_names(type)));
            continue;
        }
        // The Binding holds the value and its place by reference and is good for this call only;
        // refer copies what has to last longer.
        bind_field({value, where.at(key), component, *field, state});
    }
}

const ComponentType* component_type(const Json& entry, const Where& where, LoadState& state) {
    auto it = entry.find("type");
    if (it == entry.end()) {
        // Reported at the component itself, as there is no "type" value to point to; a type of the
        // wrong kind is reported at that value.
        report(state, where, "a component needs a \"type\"");
        return nullptr;
    }
    if (!it->is_string()) {
        report(state, where.at("type"), "expected a component type name, got " + describe(*it));
        return nullptr;
    }
    const std::string& name = it->get_ref<const std::string&>();
    if (const ComponentType* type = state.registry.find(name)) return type;
    report(state, where.at("type"), unknown_type(name, state.registry));
    return nullptr;
}

}  // namespace

std::string unknown_type(std::string_view name, const ComponentRegistry& registry) {
    std::vector<std::string_view> known;
    for (const auto& [type_name, type] : registry.types())
        known.push_back(type_name);
    return "unknown component type " + in_quotes(name) + did_you_mean(name, known);
}

void build_component(const Json& entry, const Where& where, SceneObject& object, LoadState& state) {
    static constexpr std::string_view kKeys[] = {"type", "fields"};
    if (!entry.is_object()) {
        report(state, where,
               "expected a component { \"type\": ..., \"fields\": ... }, got " + describe(entry));
        return;
    }
    check_keys(entry, where, kKeys, state.problems);
    const ComponentType* type = component_type(entry, where, state);
    if (type == nullptr) return;
    std::unique_ptr<Component> created = type->create();
    if (!created) {
        report(state, where.at("type"),
               "component type " + in_quotes(type->name) + " could not be created");
        return;
    }
    // The component joins its object before its fields are bound, because queued references point
    // into it and need an owner that outlives this call. `created` is empty after the move, so the
    // returned reference is used from here on.
    Component& component = object.add_component(std::move(created), state.runtime);
    if (auto it = entry.find("fields"); it != entry.end())
        bind_fields(*it, where.at("fields"), component, state);
}

// `context` follows the name directly, so it must bring its own leading space, as " in the scene"
// does. The scene's object names supply the candidates for a suggestion.
std::string no_such_object(std::string_view name, const Scene& scene, std::string_view context) {
    std::vector<std::string_view> names;
    for (const auto& object : scene.objects())
        names.push_back(object->name());
    return "no object named " + in_quotes(name) + std::string(context) + did_you_mean(name, names);
}

void resolve_references(LoadState& state) {
    for (const PendingReference& ref : state.references) {
        // With the list full the load has already failed, and further look-ups could not change
        // that.
        if (state.problems.full()) return;
        SceneObject* object = state.scene.find(ref.name);
        if (object == nullptr) {
            report(state, ref.where, no_such_object(ref.name, state.scene, " in the scene"));
            continue;
        }
        if (ref.object != nullptr) *ref.object = object;
        if (ref.source == nullptr) continue;
        // Finding the object is not enough for a sound-source field: if a field names "Door" and
        // Door is not in with_sound, the slot is left alone and the missing "sound" is reported.
        if (state.with_sound.contains(object))
            *ref.source = &object->sound();
        else
            report(state, ref.where,
                   "object " + in_quotes(ref.name) + " has no sound source; give it \"sound\": {}");
    }
}

}  // namespace yashiki::scene_loading
