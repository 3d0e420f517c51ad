// HintSteps: the reveal of a hint page's clue and answer, and its table.
#include "views/hint_steps.h"

#include "platform/runtime.h"
#include "views/move_manager.h"
#include "views/object_ops.h"

namespace yashiki {

// Polls the viewer's page and redraws from Page_In and Step_In, so paging needs no call into this
// class.
void HintSteps::on_update() {
    follow_page();
    show_step();
}

void HintSteps::Reveal() {
    // A tap can come after a page turn but before the next update. With page 3 at its answer and
    // the viewer now on 4, this resets Step_In to 0 and the tap shows page 4's clue; without it
    // the tap would be dropped.
    follow_page();
    if (Step_In >= kAnswer) return;
    ++Step_In;
    show_step();
    runtime().play_once(object().sound(), Kami_Oto);
}

void HintSteps::follow_page() {
    const MoveManager* pages = conect == nullptr ? nullptr : conect->component<MoveManager>();
    // With no MoveManager to ask, the page and step stay as they were.
    if (pages == nullptr || pages->KouryakuPage_In == Page_In) return;
    Page_In = pages->KouryakuPage_In;
    Step_In = kNudge;
}

void HintSteps::show_step() {
    set_shown(Step_Go, Step_In != kNudge);
    set_shown(Tap_Go, Step_In != kAnswer);
    const PictureList& layer = Step_In == kAnswer ? Answer_Sp : Clue_Sp;
    // Both lists are indexed by page, from 0 to kLastHintPage, so their entries must keep the
    // viewer's page order.
    if (Step_In != kNudge) show_entry(Step_Go, layer, static_cast<std::size_t>(Page_In));
}

const ComponentType& HintSteps::type_info() {
    using H = HintSteps;
    static const FieldDesc fields[] = {
        YASHIKI_FIELD(H, conect),  YASHIKI_FIELD(H, Step_Go),   YASHIKI_FIELD(H, Tap_Go),
        YASHIKI_FIELD(H, Clue_Sp), YASHIKI_FIELD(H, Answer_Sp), YASHIKI_FIELD(H, Kami_Oto),
        YASHIKI_FIELD(H, Step_In), YASHIKI_FIELD(H, Page_In),
    };
    static const HandlerDesc handlers[] = {YASHIKI_HANDLER(H, Reveal)};
    static const ComponentType type{"HintSteps", &create_component<HintSteps>, fields, handlers};
    return type;
}

}  // namespace yashiki
