// SetKindPicture: an orb laid on the iron plate keeps its own look. The set
// board shows one spot object whichever kind was laid; this component, on the
// spot's object, gives it the picture of the kind its spot holds, so that the
// indigo, vermilion and green orbs can be told apart once seated.
#pragma once

#include "platform/component.h"

namespace yashiki {

class ItemManager;

class SetKindPicture : public Component {
  public:
    static const ComponentType& type_info();
    const ComponentType& type() const override { return type_info(); }

    void on_start() override;
    void on_update() override;

  private:
    ItemManager* items_ = nullptr;

  public:
    // The spot of `Set_In` this object shows, 0 to 5.
    int Spot = 0;
    // The picture of each kind, by kind: entry 0 for an empty spot, then kinds 1, 2, 3.
    PictureList Kind_Sp = PictureList(4);
};

}  // namespace yashiki
