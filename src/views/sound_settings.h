// SoundSettings: the menu's volumes and mute. Its controls change the
// player's settings (Runtime::player_settings), which the game hands to the
// sound backend and a front end keeps; nothing of it is progress, so nothing
// reaches the save store. The music switch (MoveManager.AAAABGM_ONOFF) stays
// as it is: a music volume of 0 is silence whatever the switch says.
#pragma once

#include "platform/component.h"
#include "platform/player_settings.h"
#include "platform/scene_object.h"

namespace yashiki {

class SoundSettings : public Component {
  public:
    static const ComponentType& type_info();
    const ComponentType& type() const override { return type_info(); }

    void on_update() override;

    void MusicSofter();
    void MusicLouder();
    void SoundSofter();
    void SoundLouder();
    void Mute();

    // The two volume bars; each shows entry `volume` of Level_Sp.
    SceneObject* MusicLevel_Go = nullptr;
    SceneObject* SoundLevel_Go = nullptr;
    PictureList Level_Sp = PictureList(PlayerSettings::kLoudest + 1);
    // The mute switch's two states, as the music switch has.
    SceneObject* SoundOn_Go = nullptr;
    SceneObject* Muted_Go = nullptr;
    const SoundClip* Kan_Oto = nullptr;

  private:
    void step(int& volume, int by);
};

}  // namespace yashiki
