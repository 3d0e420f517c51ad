// The monkey: a seeded stream of steps for a player who taps at random.
//
// Most taps land on the centre of a control a tap reaches now, the rest
// anywhere on the canvas; waits run from one frame to 6 s so that delayed
// chains finish; restarts (kills) come at random, more often mid-chain.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/game.h"

namespace yashiki::reliability {

// How many times slower the sanitizer build plays: the soaks divide their
// lengths by it to stay within their time there.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr int kSanitizerSlowdown = 8;
#else
inline constexpr int kSanitizerSlowdown = 1;
#endif

struct MonkeyStep {
    enum class Kind { Tap, Wait, Restart };
    Kind kind = Kind::Wait;
    Point point;               // Tap: where, then one frame runs
    int frames = 1;            // Wait: how many frames
    double frame_seconds = 0;  // Wait: the length of each
    std::string aimed;         // Tap: the control aimed at, empty for a tap anywhere

    // "tap -12.5 300 (NewGame)", "wait 40 x 0.0167 s", "restart".
    std::string describe() const;
};

// Whether the monkey may aim at a control (the kill test's script keeps off `All`).
using ControlFilter = std::function<bool(const SceneObject&)>;

class Monkey {
  public:
    static constexpr double kFrame = 1.0 / 60;

    struct Options {
        bool restarts = true;
        // Frames of other lengths than 1/60 s now and then; a script cannot run them.
        bool irregular_frames = true;
        ControlFilter may_aim;
    };

    Monkey(std::uint32_t seed, Options options) : random_(seed), options_(std::move(options)) {}

    MonkeyStep next(const Game& game);

  private:
    MonkeyStep tap(const Game& game);
    MonkeyStep wait();
    bool aim(const Game& game, MonkeyStep& step);
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
    double uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random_);
    }

    std::mt19937 random_;
    Options options_;
};

// The controls shown in the hierarchy of the game's layers, in drawing order.
std::vector<const SceneObject*> shown_controls(const Game& game);

// Where a tap reaches the control now (the centre of its rectangle, else of
// its visible part); false when neither point does.
bool reaching_centre(const Game& game, const SceneObject& control, Point& point);

// Whether a delayed chain is under way: a pending call besides the spout's
// endless blink.
bool chain_pending(const Game& game);

}  // namespace yashiki::reliability
