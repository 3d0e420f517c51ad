// The component types of src/puzzles/, for the scene loader.
#pragma once

#include "platform/component_registry.h"

namespace yashiki {

void register_puzzle_components(ComponentRegistry& registry);

}  // namespace yashiki
