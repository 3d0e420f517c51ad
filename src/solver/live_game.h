// A game the solver plays: one session with silent backends and an empty
// store of its own, driven at 60 frames a second as the scripted host drives
// it, with taps that wait for the game to settle.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/session.h"
#include "platform/ads.h"
#include "platform/browser.h"
#include "platform/sound.h"
#include "solver/state_key.h"

namespace yashiki::solver {

// What a quit after one frame of a tap leaves: the frames into the tap, its
// own frame being the first, and what the store then held.
struct QuitPoint {
    int frames = 0;
    StoreValues values;
};

// What a step cost: the frames it ran, the tap's own frame included.
struct Step {
    int frames = 0;
    bool settled = true;  // false when the cap ran out first
    // The first step of the timed chain the tap started, if it started one.
    std::string_view chain;
    // While quits are watched, for a tap that started a chain: the store
    // after the tap's frame and after every later frame that changed it.
    std::vector<QuitPoint> quits;
};

// One tap as it was made, and the frames it ran until the game settled.
struct TapRecord {
    Point point;
    const SceneObject* control = nullptr;
    Step step;
};

class LiveGame {
  public:
    static constexpr double kFrameSeconds = 1.0 / 60;
    // The longest wait for a settled game: far beyond the longest sequence.
    static constexpr int kSettleFrames = 60 * 60;
    // Frames one wait may stand for: the game's catch-up limit.
    static constexpr int kMaxWaitFrames =
        static_cast<int>(Game::kMaxFrameStep / kFrameSeconds + 0.5);

    explicit LiveGame(std::filesystem::path assets);
    ~LiveGame();

    // A fresh install: an empty store, the title, new game, and the game
    // scene once it has settled.
    std::optional<std::string> new_game();
    // Quits as a kill would, keeps what the store committed, and continues
    // from the title into the settled game scene.
    std::optional<std::string> restart_and_continue();
    // A fresh install whose store holds these values, continued from the
    // title: where a restart leads from any state that stored them.
    std::optional<std::string> continue_from(const StoreValues& values);

    // Taps the point, runs that frame, then runs frames until the game settles.
    Step tap(Point point);
    // Runs frames until no delayed call but the spout's blink is pending and
    // one more frame changes nothing the solver compares. A state already
    // known to be settled needs no proof frame.
    Step settle();
    void know_settled(std::function<bool(const StateKey&)> known) { known_ = std::move(known); }
    // Whether taps that start a chain note what a quit at each of its frames leaves.
    void watch_quits(bool watch) { watch_quits_ = watch; }

    // The key of the state the game shows now.
    StateKey key();

    Game& game() { return session_->game(); }
    const Game& game() const { return session_->game(); }
    Session& session() { return *session_; }
    bool in_game_scene() const;
    // Whether the last wait ended with the game settled.
    bool settled() const { return settled_; }
    // The frames of the title before the last new game or continue, and its
    // tap with the frames from there into the settled game scene.
    const Step& title_wait() const { return title_wait_; }
    const TapRecord& opening() const { return opening_; }
    // TitleManager's handler that the opening tap pressed.
    std::string_view opening_handler() const { return opening_handler_; }

  private:
    std::optional<std::string> reopen_with(const StoreValues& values);
    std::optional<std::string> press_title(std::string_view handler);
    void frame();
    // Runs up to the next delayed call as one frame; the frames it stood for.
    int wait_frames();
    void note_quit(int frames);

    std::filesystem::path assets_;
    SilentSound sound_;
    RecordingBrowser browser_;
    RecordingAds ads_;
    std::unique_ptr<Session> session_;
    std::unique_ptr<StateKeyer> keyer_;
    StateKey last_key_;
    std::optional<std::uint64_t> keyed_frame_;
    std::function<bool(const StateKey&)> known_;
    bool settled_ = true;
    bool watch_quits_ = false;
    // The quits of the tap under way, while it is watched.
    std::optional<Step> watched_;
    Step title_wait_;
    TapRecord opening_;
    std::string_view opening_handler_;
};

// Whether a pending delayed call is part of the game's endless background
// (the spout's blink) rather than a step still under way.
bool is_background(const DelayedCalls::Call& call);
bool busy(const Game& game);
// The handler of the first delayed call scheduled that is not background: the
// chain the last tap started, if any.
std::string_view first_chain_step(const Game& game);

}  // namespace yashiki::solver
