// HintSteps: each hint page gives itself up in three steps. The page shows
// its nudge; a tap on the paper lays the stronger clue over it, a second tap
// the answer. Paging (MoveManager's handlers, unchanged) lands on the next
// page's nudge, so a tap too many never shows an answer. Not saved.
#pragma once

#include "platform/component.h"
#include "platform/scene_object.h"

namespace yashiki {

class HintSteps : public Component {
  public:
    static const ComponentType& type_info();
    const ComponentType& type() const override { return type_info(); }

    void on_update() override;

    // The paper's control: the next step of the page shown.
    void Reveal();

    static constexpr int kNudge = 0;
    static constexpr int kClue = 1;
    static constexpr int kAnswer = 2;

    // The object of MoveManager, whose KouryakuPage_In says which page is shown.
    SceneObject* conect = nullptr;
    // Shows the clue or the answer of the page over it; hidden at the nudge.
    SceneObject* Step_Go = nullptr;
    // The control on the paper; hidden once the answer is shown, as nothing is left to tap.
    SceneObject* Tap_Go = nullptr;
    PictureList Clue_Sp = PictureList(40);
    PictureList Answer_Sp = PictureList(40);
    const SoundClip* Kami_Oto = nullptr;
    int Step_In = kNudge;
    // The page Step_In belongs to.
    int Page_In = 0;

  private:
    // Starts again at the nudge when the page is not the one the step belongs to.
    void follow_page();
    void show_step();
};

}  // namespace yashiki
