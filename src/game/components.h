// Every component type of the game, for the scene loader.
#pragma once

#include "platform/component_registry.h"

namespace yashiki {

void register_game_components(ComponentRegistry& registry);

}  // namespace yashiki
