// The component types of src/shell/, for the scene loader.
#pragma once

#include "platform/component_registry.h"

namespace yashiki {

void register_shell_components(ComponentRegistry& registry);

}  // namespace yashiki
