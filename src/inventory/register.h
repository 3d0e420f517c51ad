// The component types of src/inventory/, for the scene loader.
#pragma once

#include "platform/component_registry.h"

namespace yashiki {

void register_inventory_components(ComponentRegistry& registry);

}  // namespace yashiki
