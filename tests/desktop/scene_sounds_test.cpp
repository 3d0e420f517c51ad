// Every sound the game can play is bound in its scene and decodes: each clip
// field of every component, and every looping music source, of both scenes.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/session.h"

namespace yashiki {
namespace {

// SDL_mixer on SDL's silent dummy device, so clips decode without a sound card.
class DummyAudio {
  public:
    // The variable is set before SDL_InitSubSystem, which reads it to choose the driver. If the
    // subsystem fails, the mixer is not opened and ok() stays false.
    DummyAudio() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ok_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
              Mix_OpenAudio(22050, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    }
    // Closes the mixer before the subsystem it runs on, then removes the variable so that it does
    // not carry into later tests in the process.
    ~DummyAudio() {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        unsetenv("SDL_AUDIODRIVER");
    }
    bool ok() const { return ok_; }

  private:
    bool ok_ = false;
};

// The clip pointers are borrowed from the game, so they are used while its Session is alive.
struct SceneSounds {
    std::vector<std::string> unbound;  // "Type.field" of clip fields left empty
    std::vector<const SoundClip*> clips;
    std::vector<const SoundClip*> music;
};

// Walks the field descriptions of each component's type instead of naming fields, so a clip field
// added to a type's description is checked without a change here.
SceneSounds sounds_of(const Game& game) {
    SceneSounds found;
    for (Component* c : game.components()) {
        for (const FieldDesc& field : c->type().fields) {
            if (field.kind != FieldKind::Clip) continue;
            const SoundClip* clip = field.of<const SoundClip*>(*c);
            if (clip == nullptr)
                found.unbound.push_back(std::string(c->type().name) + "." +
                                        std::string(field.name));
            else
                found.clips.push_back(clip);
        }
    }
    // Music belongs to the object's sound source, not to a clip field. Null there just means no
    // music, so it is not listed as unbound.
    for (auto& object : game.scene().objects())
        if (object->sound().music != nullptr) found.music.push_back(object->sound().music);
    return found;
}

class SceneSoundsTest : public ::testing::TestWithParam<const char*> {};

TEST_P(SceneSoundsTest, EveryClipFieldIsBoundToAFileThatDecodes) {
    // The mixer has to be open before clips are loaded, as SDL_mixer converts them to the open
    // device's format.
    DummyAudio audio;
    ASSERT_TRUE(audio.ok()) << Mix_GetError();
    double clock = 0;
    RecordingSound sound{clock};
    RecordingBrowser browser;
    RecordingAds ads;
    SessionOptions options;
    options.assets = YASHIKI_SOURCE_ASSETS_DIR;
    options.first_scene = GetParam();
    Session session(options, Backends{sound, browser, ads, {}});
    ASSERT_FALSE(session.start().has_value());

    SceneSounds found = sounds_of(session.game());
    EXPECT_TRUE(found.unbound.empty()) << "unbound: " << ::testing::PrintToString(found.unbound);
    // Without this, a walk that found no clips would let the decoding loop pass with nothing
    // checked.
    EXPECT_FALSE(found.clips.empty());
    for (const SoundClip* clip : found.clips) {
        Mix_Chunk* chunk = Mix_LoadWAV(clip->file.c_str());
        // EXPECT rather than ASSERT lets one run list all the clips that fail to decode.
        EXPECT_NE(chunk, nullptr) << clip->key << ": " << Mix_GetError();
        if (chunk) Mix_FreeChunk(chunk);
    }
    for (const SoundClip* clip : found.music) {
        Mix_Music* music = Mix_LoadMUS(clip->file.c_str());
        EXPECT_NE(music, nullptr) << clip->key << ": " << Mix_GetError();
        if (music) Mix_FreeMusic(music);
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneSoundsTest, ::testing::Values("TitleScene", "GameScene"));

}  // namespace
}  // namespace yashiki
