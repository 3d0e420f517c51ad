// What the commands of one script run share: the session, the recording
// backends, the frame count and the events of the previous command.
#pragma once

#include <cstdint>
#include <span>

#include "host/script_fields.h"
#include "host/script_runner.h"
#include "host/session.h"
#include "platform/ads.h"
#include "platform/browser.h"
#include "platform/sound.h"

namespace yashiki::script {

class Context {
  public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    Context(const ScriptOptions& options, ScriptResult& result);

    std::optional<std::string> start() { return session_.start(); }
    std::optional<std::string> restart() { return session_.restart(); }
    World world() { return {session_.game(), session_.registry()}; }
    Game& game() { return session_.game(); }
    AssetLibrary& assets() { return session_.assets(); }
    const std::string& first_scene() const { return session_.options().first_scene; }

    // Runs `count` frames, or none and a failure when that would pass ScriptOptions::max_frames.
    Outcome run_frames(std::uint64_t count);
    void print(const std::string& line);
    // True once the game asked to end; what it left is committed, and the script stops.
    bool quit() const { return quit_; }
    // The renderer for screenshots; null when this build has none.
    Screenshotter* screenshotter();

    // Brackets a command that is not an expect: its events are what the next expects see.
    void begin_command() { begin_ = marks(); }
    void end_command() { end_ = marks(); }
    std::span<const RecordingSound::Event> sounds() const;
    std::span<const std::string> opened() const;
    std::span<const RecordingAds::Event> adverts() const;

  private:
    struct Marks {
        std::size_t sounds = 0;
        std::size_t opened = 0;
        std::size_t adverts = 0;
    };
    Marks marks() const;
    void warn(std::string_view message);

    const ScriptOptions& options_;
    ScriptResult& result_;
    double clock_ = 0;
    RecordingSound sound_{clock_};
    RecordingBrowser browser_;
    RecordingAds ads_;
    Session session_;
    Marks begin_, end_;
    std::unique_ptr<Screenshotter> screenshotter_;
    bool screenshotter_made_ = false;
    bool quit_ = false;
};

}  // namespace yashiki::script
