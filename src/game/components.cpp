// The one list of the game's component types: each area registers its own.
#include "game/components.h"

#include "ads/register.h"
#include "inventory/register.h"
#include "puzzles/register.h"
#include "shell/register.h"
#include "views/register.h"

namespace yashiki {

void register_game_components(ComponentRegistry& registry) {
    register_shell_components(registry);
    register_view_components(registry);
    register_inventory_components(registry);
    register_puzzle_components(registry);
    register_ad_components(registry);
}

}  // namespace yashiki
