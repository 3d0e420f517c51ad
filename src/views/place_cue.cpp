// PlaceCue: resolving its flags once the scene's components exist, and
// following them every frame.
#include "views/place_cue.h"

#include "platform/runtime.h"
#include "platform/scene_object.h"
#include "views/object_ops.h"
#include "views/state_twin.h"

namespace yashiki {

namespace {

// Shows or hides a cue according to whether a thing is still in its place. At start the flag names
// are turned into pointers into manager components; each frame the pointed-to integers are read
// again and the answer goes to the cue's objects. A name that resolves to nothing is warned about
// at start and keeps the cue hidden.
int* resolve(Runtime& runtime, const SceneObject& object, std::string_view field,
             const std::string& flag) {
    int* found = find_manager_flag(runtime, flag);
    if (found == nullptr)
        runtime.warn("PlaceCue on \"" + object.name() + "\": " + std::string(field) + " \"" + flag +
                     "\" names no integer field of a manager (write \"ItemManager.bou_In\"); " +
                     "its cue stays hidden");
    return found;
}

}  // namespace

void PlaceCue::on_start() {
    moved_ = resolve(runtime(), object(), "Moved", Moved);
    // An empty Taken is allowed, so it is not looked up and draws no warning.
    if (!Taken.empty()) taken_ = resolve(runtime(), object(), "Taken", Taken);
}

bool PlaceCue::still_there() const {
    bool taken_named = !Taken.empty();
    if (moved_ == nullptr || (taken_named && taken_ == nullptr)) return false;
    // Only 0 counts as still there.
    return *moved_ == 0 && (!taken_named || *taken_ == 0);
}

void PlaceCue::on_update() {
    bool shown = still_there();
    for (SceneObject* cue : Cue)
        set_shown(cue, shown);
}

const ComponentType& PlaceCue::type_info() {
    static const FieldDesc fields[] = {
        YASHIKI_FIELD(PlaceCue, Moved),
        YASHIKI_FIELD(PlaceCue, Taken),
        YASHIKI_FIELD(PlaceCue, Of),
        YASHIKI_FIELD(PlaceCue, Cue),
    };
    static const ComponentType type{"PlaceCue", &create_component<PlaceCue>, fields, {}};
    return type;
}

}  // namespace yashiki
