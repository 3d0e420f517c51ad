// The shared state of one script run.
#include "host/script_context.h"

namespace yashiki::script {

namespace {

// The scripted host plays as the desktop game does: Quit ends the game, and
// with it the script.
SessionOptions session_options(const ScriptOptions& options) {
    SessionOptions session{options.assets, options.save,     options.first_scene,
                           options.ads,    options.language, options.extra_components};
    session.can_quit = true;
    return session;
}

}  // namespace

// The class declares the recording backends before the session, so they are built first and
// destroyed last. The options and the result are held by reference and must outlive the context,
// and the warning callback captures `this`, so a context must stay where it was made.
Context::Context(const ScriptOptions& options, ScriptResult& result)
    : options_(options),
      result_(result),
      session_(session_options(options),
               Backends{sound_, browser_, ads_, [this](std::string_view m) { warn(m); }}) {}

void Context::warn(std::string_view message) {
    result_.warnings.emplace_back(message);
    if (options_.warn) options_.warn(message);
}

Outcome Context::run_frames(std::uint64_t count) {
    // Subtracting avoids the wrap that adding a huge count could cause. With a maximum of 100 and
    // 90 frames run, 10 more pass and 11 fail before the first tick.
    if (count > options_.max_frames - result_.frames)
        return Failure{"at most " + count_of(options_.max_frames, "frame") + " in the whole script",
                       std::to_string(count) + " more after " + count_of(result_.frames, "frame")};
    for (std::uint64_t i = 0; i < count; ++i) {
        game().tick(kFrameSeconds);
        clock_ = game().time();
        ++result_.frames;
        // The frame that asked to quit is already counted. The remaining frames are dropped and
        // the call still passes, so callers have to look at quit().
        if (game().quit_requested()) {
            session_.quit();
            quit_ = true;
            break;
        }
    }
    return std::nullopt;
}

void Context::print(const std::string& line) {
    if (options_.print)
        options_.print(line);
    else
        result_.output.push_back(line);
}

Screenshotter* Context::screenshotter() {
    // The flag, not the pointer, records the attempt, so a maker that returned null is not asked
    // again.
    if (!screenshotter_made_ && options_.make_screenshotter)
        screenshotter_ = options_.make_screenshotter();
    screenshotter_made_ = true;
    return screenshotter_.get();
}

Context::Marks Context::marks() const {
    return {sound_.events().size(), browser_.opened().size(), ads_.events().size()};
}

std::span<const RecordingSound::Event> Context::sounds() const {
    // Marks are list sizes: begin 3 and end 5 select entries 3 and 4, and equal marks give an
    // empty span.
    return std::span(sound_.events()).subspan(begin_.sounds, end_.sounds - begin_.sounds);
}

std::span<const std::string> Context::opened() const {
    return std::span(browser_.opened()).subspan(begin_.opened, end_.opened - begin_.opened);
}

std::span<const RecordingAds::Event> Context::adverts() const {
    return std::span(ads_.events()).subspan(begin_.adverts, end_.adverts - begin_.adverts);
}

}  // namespace yashiki::script
