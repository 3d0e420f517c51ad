// TitleManager: the title screen's new game, continue, privacy link and the
// 5 s pause before the game scene loads.
#pragma once

#include <string_view>

#include "platform/component.h"
#include "platform/scene_object.h"

namespace yashiki {

class TitleManager : public Component {
  public:
    // The scene the title hands over to, and the pause before it does.
    static constexpr std::string_view kGameScene = "GameScene";
    static constexpr double kStartDelay = 5;
    // How long the fade-in overlay stays, whatever its own fade time.
    static constexpr double kFadeinDelay = 2.5;
    static constexpr std::string_view kPrivacySetting = "privacy_policy_url";

    static const ComponentType& type_info();
    const ComponentType& type() const override { return type_info(); }

    void on_start() override;

    // Controls of the title screen.
    void PushNewGame();
    void NewGameCheck_Yes();
    void NewGameCheck_No();
    void PushLoadGame();
    void AAPush_Puraibasi();
    void Song1();

    // Steps reached by delayed call.
    void GAMESCENE();
    void FadeinDelete();

  private:
    SoundSource* audioSource = nullptr;

  public:
    const SoundClip* GAME = nullptr;
    const SoundClip* push2 = nullptr;
    const SoundClip* song1 = nullptr;
    int Date2 = 0;
    SceneObject* Fadewall = nullptr;
    SceneObject* NewGameCheck = nullptr;
    SceneObject* Fadeinwall = nullptr;

  private:
    void start_new_game();
    // Both new game and continue end in the same pause before the game scene.
    void begin_start_delay();
    void play(const SoundClip* clip);
};

}  // namespace yashiki
