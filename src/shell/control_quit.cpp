// ControlQuit's handler and table.
#include "shell/control_quit.h"

#include "platform/runtime.h"
#include "platform/scene_object.h"

namespace yashiki {

// Either object may be unbound: without Quit_Go nothing happens at all, and without Beside_Go the
// Quit control is still hidden but nothing moves.
void ControlQuit::on_start() {
    if (Quit_Go == nullptr || runtime().can_quit()) return;
    Quit_Go->hide();
    if (Beside_Go == nullptr) return;
    Vec3 at = Beside_Go->position();
    // Only x becomes 0, while y and z are carried over: from (120, -40, 0) the control goes to (0,
    // -40, 0).
    Beside_Go->set_position({0, at.y, at.z});
}

void ControlQuit::Quit() {
    runtime().request_quit();
}

const ComponentType& ControlQuit::type_info() {
    static const FieldDesc fields[] = {YASHIKI_FIELD(ControlQuit, Quit_Go),
                                       YASHIKI_FIELD(ControlQuit, Beside_Go)};
    static const HandlerDesc handlers[] = {YASHIKI_HANDLER(ControlQuit, Quit)};
    static const ComponentType type{"ControlQuit", &create_component<ControlQuit>, fields,
                                    handlers};
    return type;
}

}  // namespace yashiki
