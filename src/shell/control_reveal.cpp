// ControlReveal's handler and table.
#include "shell/control_reveal.h"

#include "platform/runtime.h"

namespace yashiki {

void ControlReveal::Reveal() {
    runtime().reveal_controls();
}

const ComponentType& ControlReveal::type_info() {
    static const HandlerDesc handlers[] = {YASHIKI_HANDLER(ControlReveal, Reveal)};
    // The empty braces are the field list: this component has no fields to bind, and Reveal is the
    // one handler it offers.
    static const ComponentType type{
        "ControlReveal", &create_component<ControlReveal>, {}, handlers};
    return type;
}

}  // namespace yashiki
