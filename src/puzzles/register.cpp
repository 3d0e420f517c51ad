// Registers the component types of src/puzzles/.
#include "puzzles/register.h"

#include "puzzles/button_pass_manager.h"

namespace yashiki {

void register_puzzle_components(ComponentRegistry& registry) {
    registry.add(ButtonPassManager::type_info());
}

}  // namespace yashiki
