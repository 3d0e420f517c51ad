// Registers the component types of src/views/.
#include "views/register.h"

#include "views/hint_steps.h"
#include "views/move_manager.h"
#include "views/place_cue.h"
#include "views/sound_settings.h"
#include "views/state_twin.h"

namespace yashiki {

// Hands the registry the static type description of each view component; a new component class in
// this folder needs its own add() call here.
void register_view_components(ComponentRegistry& registry) {
    registry.add(MoveManager::type_info());
    registry.add(HintSteps::type_info());
    registry.add(StateTwin::type_info());
    registry.add(PlaceCue::type_info());
    registry.add(SoundSettings::type_info());
}

}  // namespace yashiki
