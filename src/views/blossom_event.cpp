// The cherry-blossom event: the scroll's blossom appears, the view goes to the
// hot spring, and the FADE2 sequence's midpoint brings the blossoms and their
// music.
#include "platform/runtime.h"
#include "views/fade_sequence.h"
#include "views/object_ops.h"

namespace yashiki {

void MoveManager::start_blossom_event() {
    NoBack_In = 1;
    set_shown(SakuraE_Go, true);
    invoke("SAKURA1", kBlossomFirstDelay);
}

void MoveManager::SAKURA1() {
    wallNo = "ONSEN";
    Display();
    invoke("AAAFADE2_0", kBlossomFadeDelay);
}

// From the next frame the per-frame update shows the blossoms and switches the music.
void MoveManager::end_blossom_event() {
    Display();
    sakura_In = 1;
    if (Sakurabgm != nullptr) runtime().set_playback_position(*Sakurabgm, kBlossomMusicSeconds);
    NoBack_In = 0;
}

}  // namespace yashiki
