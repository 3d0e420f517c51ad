// StateTwin: resolving its flag once the scene's components exist, and
// following it every frame.
#include "views/state_twin.h"

#include "platform/runtime.h"
#include "platform/scene_object.h"
#include "views/object_ops.h"

namespace yashiki {

// Makes objects follow a manager's integer flag, or another object's visibility when no flag is
// named. The name is looked up once at start, and the pointer kept from it lets every frame read
// the current value without a new search. The pointer leads into the manager component itself, so
// it is valid only while that component lives.
int* find_manager_flag(const Runtime& runtime, std::string_view flag) {
    auto dot = flag.find('.');
    if (dot == std::string_view::npos) return nullptr;
    std::string_view type = flag.substr(0, dot);
    SceneObject* manager = runtime.find_object(type);
    Component* component = manager == nullptr ? nullptr : manager->component(type);
    if (component == nullptr) return nullptr;
    const FieldDesc* field = component->type().field(flag.substr(dot + 1));
    // The field is about to be read as an int, so a field of another kind is refused.
    if (field == nullptr || field->kind != FieldKind::Int) return nullptr;
    return &field->of<int>(*component);
}

void StateTwin::on_start() {
    if (Flag.empty()) {
        if (Of == nullptr)
            runtime().warn("StateTwin on \"" + object().name() +
                           "\" has neither a Flag nor an Of to follow; its twin stays hidden");
        return;
    }
    flag_ = find_manager_flag(runtime(), Flag);
    if (flag_ == nullptr)
        runtime().warn("StateTwin on \"" + object().name() + "\": Flag \"" + Flag +
                       "\" names no integer field of a manager (write \"MoveManager.t1open\"); "
                       "its twin stays hidden");
}

void StateTwin::on_update() {
    // A Flag that resolved to nothing hides the twin even when Of is set; Of counts only when Flag
    // is empty. The value must be exactly 1.
    bool shown = Flag.empty() ? Of != nullptr && Of->shown() : flag_ != nullptr && *flag_ == 1;
    for (SceneObject* twin : Twin)
        set_shown(twin, shown);
}

const ComponentType& StateTwin::type_info() {
    static const FieldDesc fields[] = {
        YASHIKI_FIELD(StateTwin, Flag),
        YASHIKI_FIELD(StateTwin, Of),
        YASHIKI_FIELD(StateTwin, Twin),
    };
    static const ComponentType type{"StateTwin", &create_component<StateTwin>, fields, {}};
    return type;
}

}  // namespace yashiki
