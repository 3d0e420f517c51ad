// The MOVE sequence: a door that slides open over five pictures. Each tap
// plays it again; an earlier run goes on to its end beside the new one.
#include "views/fade_sequence.h"
#include "views/object_ops.h"

namespace yashiki {

void MoveManager::AButton_Move() {
    play(open);
    invoke("MOVE_1", kMoveFirstDelay);
}

void MoveManager::move_step(int step) {
    if (step == 1) Display();
    show_entry(DoorMove_Go, DoorMove_Sp, static_cast<std::size_t>(step));
    if (step == 1) play(Gi_Oto);
    if (step < kMoveLastStep) invoke("MOVE_" + std::to_string(step + 1), kMoveStepSeconds);
}

}  // namespace yashiki
