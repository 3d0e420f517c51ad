// ControlQuit: the menu's Quit. It ends the game the way closing the window
// does, with the progress committed; where the front end cannot end the game
// (a browser tab), it hides the Quit control as the scene starts. It sits on
// an object shown from the start, so that it does so before anyone looks.
#pragma once

#include "platform/component.h"
#include "platform/scene_object.h"

namespace yashiki {

class ControlQuit : public Component {
  public:
    static const ComponentType& type_info();
    const ComponentType& type() const override { return type_info(); }

    void on_start() override;
    void Quit();

    // The Quit control.
    SceneObject* Quit_Go = nullptr;
    // The control beside it (the menu's Close), moved to the middle when Quit is hidden.
    SceneObject* Beside_Go = nullptr;
};

}  // namespace yashiki
