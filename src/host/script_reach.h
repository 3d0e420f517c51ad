// Where a real tap reaches a control bound to a handler, for press and
// expect reachable: the control's centre when that reaches it, else any
// point of a sampling grid over its visible rectangle that does.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/script_fields.h"

namespace yashiki::script {

struct Reach {
    std::optional<Point> point;  // where a tap reaches the control now
    const SceneObject* control = nullptr;
    std::string why_not;  // when no point reaches any bound control
};

// `ref` is "Component.Handler"; a failure when it names no handler.
Checked<Reach> find_reach(const World& world, std::string_view ref);

}  // namespace yashiki::script
