// The page as the game's C++ sees it: one JavaScript object that plays
// sounds, opens addresses, keeps texts in local storage and prints warnings.
// Each of its methods does one browser call; every decision stays here.
#pragma once

#include <emscripten/val.h>

#include <string_view>

#include "frontends/web/text_storage.h"
#include "platform/browser.h"
#include "platform/sound.h"

namespace yashiki::web {

class JsHost final : public SoundBackend, public BrowserBackend, public TextStorage {
  public:
    explicit JsHost(emscripten::val host) : host_(std::move(host)) {}

    void play_once(const SoundSource& source, const SoundClip& clip) override;
    void start_music(const SoundSource& source, const SoundClip& clip, float from_seconds) override;
    void stop_music(const SoundSource& source) override;
    void seek_music(const SoundSource& source, float seconds) override;
    void set_levels(float music, float sounds) override;

    void open(const std::string& address) override;

    std::optional<std::string> read(const std::string& key) override;
    std::optional<WriteError> write(const std::string& key, const std::string& text) override;

    void warn(std::string_view message);

  private:
    emscripten::val host_;
};

}  // namespace yashiki::web
