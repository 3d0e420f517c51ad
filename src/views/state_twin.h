// StateTwin: the state a close-up shows, shown again in a wider view where the
// same object stands. The objects of `Twin` are shown while the flag `Flag` is
// 1 and hidden otherwise, recomputed every frame as the managers do for their
// own flag objects, so a wide view never contradicts its close-ups.
//
// `Flag` names an integer field of a manager as "Type.field", the manager's
// object being named like its type ("MoveManager.t6open", "ItemManager.key_In").
// `Of` names what shows the same state up close: an object that follows the
// same flag, or the picture of the opened view the flag lets a hotspot enter.
// Without a `Flag` the twin shows while `Of` itself is shown: a board's lamp,
// which only the board's handlers switch, is seen again that way.
#pragma once

#include <string>

#include "platform/component.h"

namespace yashiki {

class StateTwin : public Component {
  public:
    static const ComponentType& type_info();
    const ComponentType& type() const override { return type_info(); }

    void on_start() override;
    void on_update() override;

    // The flag's integer, or nullptr if `Flag` names none (without a `Flag` the twin
    // follows `Of`; with one that names nothing it stays hidden).
    int* flag() const { return flag_; }

    std::string Flag;
    SceneObject* Of = nullptr;
    ObjectList Twin;

  private:
    int* flag_ = nullptr;
};

// The integer field "Type.field" of the component of that type on the object
// of that name, or nullptr.
int* find_manager_flag(const Runtime& runtime, std::string_view flag);

}  // namespace yashiki
