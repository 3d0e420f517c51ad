// Button handler names: "Type.Handler" or "Object:Type.Handler", checked
// against the component tables as they are read and bound to exactly one
// component once every file is read.
#include <map>

#include "platform/scene_loader_internal.h"

namespace yashiki::scene_loading {

namespace {

// Connects buttons to component handlers in two phases. parse_handler_spec splits the text and
// checks the type and handler against the registry, which needs no scene. resolve_bindings runs
// when the scene is complete, picks the component on the named object or, for a bare type, across
// the scene, and appends it to the button's on_tap. Where there is not exactly one candidate, a
// problem is reported and nothing is bound.
constexpr std::string_view kSpecShape = R"("Type.Handler" or "Object:Type.Handler")";

std::size_t count_of(const SceneObject& object, std::string_view type) {
    std::size_t n = 0;
    for (const auto& c : object.components())
        n += c->type().name == type ? 1 : 0;
    return n;
}

std::vector<std::string_view> handler_names(const ComponentType& type) {
    std::vector<std::string_view> names;
    for (const HandlerDesc& h : type.handlers)
        names.push_back(h.name);
    return names;
}

Component* on_named_object(const HandlerSpec& reference, const Where& where, LoadState& state) {
    std::string_view type = reference.type->name;
    SceneObject* object = state.scene.find(reference.object);
    if (object == nullptr) {
        report(state, where, no_such_object(reference.object, state.scene, " in the scene"));
        return nullptr;
    }
    // Counted first because component() returns a single pointer and cannot tell one match from
    // two.
    std::size_t n = count_of(*object, type);
    if (n == 1) return object->component(type);
    report(state, where,
           "object " + in_quotes(reference.object) + " has " + std::to_string(n) + " " +
               std::string(type) + " components; a handler must reach exactly one");
    return nullptr;
}

// Every component of the scene by type name, built once: a scene with many
// buttons would otherwise be searched once per button.
using ComponentIndex = std::map<std::string_view, std::vector<Component*>, std::less<>>;

ComponentIndex index_components(const Scene& scene) {
    ComponentIndex index;
    for (const auto& object : scene.objects())
        for (const auto& c : object->components())
            index[c->type().name].push_back(c.get());
    return index;
}

// A bare type prefers the object named like the type. For "Menu.Open", a Menu on the object "Menu"
// wins even if other objects hold one too. If that object has no such component, the whole scene
// must hold exactly one.
Component* only_in_scene(const HandlerSpec& reference, const Where& where,
                         const ComponentIndex& index, LoadState& state) {
    std::string_view type = reference.type->name;
    if (SceneObject* named = state.scene.find(type); named && count_of(*named, type) > 0) {
        // Filling in the object name turns this into the "Object:Type" case, so two components on
        // that object are refused there with the same message.
        HandlerSpec on_object = reference;
        on_object.object = std::string(type);
        return on_named_object(on_object, where, state);
    }
    auto found = index.find(type);
    std::size_t n = found == index.end() ? 0 : found->second.size();
    if (n == 1) return found->second.front();
    // With none in the scene, naming an object would not help; with several, the message spells
    // out the longer form to write.
    std::string problem = n == 0 ? "no " + std::string(type) + " component in the scene"
                                 : std::to_string(n) + " " + std::string(type) +
                                       " components in the scene and no object named " +
                                       in_quotes(type) +
                                       " holds one; write \"Object:" + std::string(type) + "." +
                                       std::string(reference.handler->name) + "\"";
    report(state, where, problem);
    return nullptr;
}

}  // namespace

std::optional<HandlerSpec> parse_handler_spec(const Json& value, const Where& where,
                                              LoadState& state) {
    if (!value.is_string()) {
        report(state, where,
               "expected a handler " + std::string(kSpecShape) + ", got " + describe(value));
        return std::nullopt;
    }
    std::string_view text = value.get_ref<const std::string&>();
    std::size_t colon = text.find(':');
    // "Door:Lock.Open" splits at the colon into object "Door" and rest "Lock.Open", then at the
    // dot into type "Lock" and handler "Open". Without a colon the object is empty, which later
    // means a search of the whole scene.
    std::string_view object = colon == std::string_view::npos ? "" : text.substr(0, colon);
    std::string_view rest = colon == std::string_view::npos ? text : text.substr(colon + 1);
    // The last dot counts, so a dot within the type name would stay part of the type.
    std::size_t dot = rest.rfind('.');
    // An empty part is refused: ":Lock.Open", ".Open" and "Lock." all end here. A colon with
    // nothing before it must not pass for the form without an object.
    if ((colon != std::string_view::npos && object.empty()) || dot == std::string_view::npos ||
        dot == 0 || dot + 1 == rest.size()) {
        report(state, where,
               "expected a handler " + std::string(kSpecShape) + ", got " + describe(value));
        return std::nullopt;
    }
    std::string_view type_name = rest.substr(0, dot);
    std::string_view handler_name = rest.substr(dot + 1);
    const ComponentType* type = state.registry.find(type_name);
    if (type == nullptr) {
        report(state, where, unknown_type(type_name, state.registry));
        return std::nullopt;
    }
    const HandlerDesc* handler = type->handler(handler_name);
    if (handler == nullptr) {
        report(state, where,
               std::string(type->name) + " has no handler " + in_quotes(handler_name) +
                   did_you_mean(handler_name, handler_names(*type)));
        return std::nullopt;
    }
    // The object name is copied because `text` looks into the JSON value; type and handler point
    // into the registry's tables, which must outlive the spec.
    return HandlerSpec{std::string(object), type, handler};
}

void resolve_bindings(LoadState& state) {
    // The index holds plain pointers, so no component may be added or removed while the loop runs.
    // The loop changes nothing but the buttons' on_tap lists.
    ComponentIndex index = index_components(state.scene);
    for (const PendingBinding& b : state.bindings) {
        if (state.problems.full()) return;
        Component* component = b.reference.object.empty()
                                   ? only_in_scene(b.reference, b.where, index, state)
                                   : on_named_object(b.reference, b.where, state);
        if (component != nullptr)
            b.object->button()->on_tap.push_back({component, b.reference.handler});
    }
}

}  // namespace yashiki::scene_loading
