// IgnoreTouch's table: no fields, no handlers.
#include "shell/ignore_touch.h"

namespace yashiki {

const ComponentType& IgnoreTouch::type_info() {
    static const ComponentType type{"IgnoreTouch", &create_component<IgnoreTouch>, {}, {}};
    return type;
}

}  // namespace yashiki
