// ControlReveal: a control's way to ask for the outlines of every control a
// tap can reach (the desktop's key and the phone's two-finger tap ask the
// game directly). Nothing of the game's state changes.
#pragma once

#include "platform/component.h"

namespace yashiki {

class ControlReveal : public Component {
  public:
    static const ComponentType& type_info();
    const ComponentType& type() const override { return type_info(); }

    void Reveal();
};

}  // namespace yashiki
