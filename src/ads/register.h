// The component types of src/ads/, for the scene loader.
#pragma once

#include "platform/component_registry.h"

namespace yashiki {

void register_ad_components(ComponentRegistry& registry);

}  // namespace yashiki
