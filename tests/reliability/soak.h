// The monkey soak: the real scenes through a Session, played by the monkey
// across new games, continues and restarts, with every progress invariant
// checked after every frame and around every restart.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "host/session.h"
#include "reliability/monkey.h"
#include "reliability/progress_checks.h"

namespace yashiki::reliability {

struct SoakFigures {
    std::uint64_t frames = 0;
    std::uint64_t taps = 0;
    int restarts = 0;
    int restarts_mid_chain = 0;
    int new_games = 0;
    int other_saves = 0;
    int game_scene_loads = 0;
    std::set<std::string> views;
    // The progress when the run ended, for comparing two runs of a seed.
    StoreValues store;

    // "200000 frames, 31234 taps, 57 restarts (12 mid-chain), 40 views visited, …".
    std::string summary() const;
};

class Soak {
  public:
    // Plays the session's game, which must not be started yet, on a store
    // that holds `saved` as a previous run left it (none: a fresh store).
    Soak(std::uint32_t seed, SessionOptions options, StoreValues saved = {});

    // Plays until `frames` frames have run. Empty when every check held, else
    // the seed, the step and the frame of the first that failed, what failed,
    // and the steps that led there.
    std::string run(std::uint64_t frames);
    const SoakFigures& figures() const { return figures_; }
    const std::string& warnings() const { return warnings_; }
    Session& session() { return session_; }

  private:
    // What the tap of this frame reached that may change progress legitimately.
    struct TapEffects {
        bool new_game = false;
        bool reset = false;
    };

    std::string step(const MonkeyStep& step);
    std::string tap(const MonkeyStep& step);
    std::string frame(double seconds, TapEffects effects);
    std::string check_game_frame(bool scene_loaded, TapEffects effects);
    std::string check_title_frame(TapEffects effects);
    std::string restart();
    std::string bind();
    std::string leave_saved();
    std::string failure(const std::string& what) const;

    std::uint32_t seed_;
    StoreValues saved_;
    SilentSound sound_;
    RecordingBrowser browser_;
    RecordingAds ads_;
    std::string warnings_;
    Session session_;
    Monkey monkey_;
    // Which restarts come back to another save, and which save.
    std::mt19937 random_;
    SoakFigures figures_;
    std::uint64_t steps_ = 0;
    std::optional<ProgressReader> reader_;
    // The progress of the last completed frame of the game scene, this game.
    Progress kept_{};
    // The store after the last completed frame.
    StoreValues last_store_;
    std::deque<std::string> trace_;
};

}  // namespace yashiki::reliability
