// The component types of src/views/, for the scene loader.
#pragma once

#include "platform/component_registry.h"

namespace yashiki {

void register_view_components(ComponentRegistry& registry);

}  // namespace yashiki
