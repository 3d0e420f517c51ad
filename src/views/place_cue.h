// PlaceCue: a sign, in a wider view, of a thing that still waits in its place in
// a close-up (the handle on the hall's beam, seen from the hall), so a player
// knows to look closer. The objects of `Cue` are shown while neither `Moved`
// (the flag set once the thing leaves its place) nor `Taken` (the flag set once
// it is held, optional) is 1, recomputed every frame; the sign never outlives
// the thing it points to.
//
// Flags are named as StateTwin's are: "Type.field" of a manager. `Of` names the
// thing in its close-up.
#pragma once

#include <string>

#include "platform/component.h"

namespace yashiki {

class PlaceCue : public Component {
  public:
    static const ComponentType& type_info();
    const ComponentType& type() const override { return type_info(); }

    void on_start() override;
    void on_update() override;

    // Whether the thing is still in its place; false when `Moved` names no flag.
    bool still_there() const;

    std::string Moved;
    std::string Taken;
    SceneObject* Of = nullptr;
    ObjectList Cue;

  private:
    int* moved_ = nullptr;
    int* taken_ = nullptr;
};

}  // namespace yashiki
