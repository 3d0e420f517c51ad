// ControlQuit: the menu's Quit. It ends the game the way closing the window
// does, with the progress committed; where the front end cannot end the game
// (a browser tab), the control hides itself.
#pragma once

#include "platform/component.h"

namespace yashiki {

class ControlQuit : public Component {
  public:
    static const ComponentType& type_info();
    const ComponentType& type() const override { return type_info(); }

    void on_start() override;
    void Quit();
};

}  // namespace yashiki
