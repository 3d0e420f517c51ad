// IgnoreTouch: makes the control on its object transparent to taps, so that
// a tap on it reaches whatever control lies beneath.
#pragma once

#include "platform/component.h"

namespace yashiki {

class IgnoreTouch : public Component {
  public:
    static const ComponentType& type_info();
    const ComponentType& type() const override { return type_info(); }

    bool accepts_touch(Point) const override { return false; }
};

}  // namespace yashiki
