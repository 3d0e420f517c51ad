// ControlQuit's handler and table.
#include "shell/control_quit.h"

#include "platform/runtime.h"
#include "platform/scene_object.h"

namespace yashiki {

void ControlQuit::on_start() {
    if (!runtime().can_quit()) object().hide();
}

void ControlQuit::Quit() {
    runtime().request_quit();
}

const ComponentType& ControlQuit::type_info() {
    static const HandlerDesc handlers[] = {YASHIKI_HANDLER(ControlQuit, Quit)};
    static const ComponentType type{"ControlQuit", &create_component<ControlQuit>, {}, handlers};
    return type;
}

}  // namespace yashiki
