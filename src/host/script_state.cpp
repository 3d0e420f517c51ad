// The whole game state as one line of JSON, for print state.
#include <map>
#include <nlohmann/json.hpp>

#include "host/script_fields.h"

namespace yashiki::script {

namespace {

nlohmann::ordered_json value_of(Component& c, const FieldDesc& f) {
    switch (f.kind) {
        case FieldKind::Int:
            return f.of<int>(c);
        case FieldKind::String:
            return f.of<std::string>(c);
        default:
            return f.of<IntList>(c);
    }
}

bool in_state(FieldKind kind) {
    return kind == FieldKind::Int || kind == FieldKind::String || kind == FieldKind::IntList;
}

}  // namespace

std::string state_json(const World& world) {
    std::vector<Component*> components = world.game.components();
    std::map<std::string_view, int> instances;
    for (Component* c : components)
        ++instances[c->type().name];
    nlohmann::ordered_json state = nlohmann::ordered_json::object();
    for (Component* c : components) {
        std::string prefix(c->type().name);
        if (instances[c->type().name] > 1) prefix = c->object().name() + ":" + prefix;
        for (const FieldDesc& f : c->type().fields)
            if (in_state(f.kind)) state[prefix + "." + std::string(f.name)] = value_of(*c, f);
    }
    // A string field set from a script need not be UTF-8.
    return state.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace yashiki::script
