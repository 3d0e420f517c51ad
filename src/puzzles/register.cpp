// Registers the component types of src/puzzles/.
#include "puzzles/register.h"

namespace yashiki {

void register_puzzle_components(ComponentRegistry&) {}

}  // namespace yashiki
