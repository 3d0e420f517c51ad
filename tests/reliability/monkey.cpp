// The monkey's choice of steps, and finding the controls a tap reaches now.
#include "reliability/monkey.h"

#include <algorithm>
#include <sstream>

#include "platform/render_model.h"

namespace yashiki::reliability {

namespace {

// Of all taps, the share aimed at a reachable control.
constexpr double kAimed = 0.8;
// A step is a tap rather than a wait this often.
constexpr double kTaps = 0.7;
// Restarts per step: rare in general, more often while a chain runs, so
// that kills land between a chain's first step and its last.
constexpr double kRestart = 0.001;
constexpr double kRestartMidChain = 0.005;
constexpr double kLongestWait = 6;

void collect_shown(const SceneObject& object, std::vector<const SceneObject*>& found) {
    if (!object.shown()) return;
    if (object.button()) found.push_back(&object);
    for (const SceneObject* child : object.children())
        collect_shown(*child, found);
}

MonkeyStep step_of(MonkeyStep::Kind kind) {
    MonkeyStep step;
    step.kind = kind;
    return step;
}

}  // namespace

std::string MonkeyStep::describe() const {
    std::ostringstream text;
    switch (kind) {
        case Kind::Tap:
            text << "tap " << point.x << ' ' << point.y;
            if (!aimed.empty()) text << " (" << aimed << ')';
            break;
        case Kind::Wait:
            text << "wait " << frames << " x " << frame_seconds << " s";
            break;
        case Kind::Restart:
            text << "restart";
            break;
    }
    return text.str();
}

std::vector<const SceneObject*> shown_controls(const Game& game) {
    std::vector<const SceneObject*> found;
    const Layers layers = game.layers();
    for (const Scene* scene : {layers.scene, layers.kept, layers.overlay}) {
        if (scene == nullptr) continue;
        for (const SceneObject* root : scene->roots())
            collect_shown(*root, found);
    }
    return found;
}

bool reaching_centre(const Game& game, const SceneObject& control, Point& point) {
    const auto placement = placement_of(control, game.scene().canvas());
    if (!placement || placement->visible().empty()) return false;
    for (Point centre : {placement->rect.centre(), placement->visible().centre()}) {
        if (game.control_at(centre) == &control) {
            point = centre;
            return true;
        }
    }
    return false;
}

bool chain_pending(const Game& game) {
    const auto& pending = game.delayed_calls().pending();
    return std::any_of(pending.begin(), pending.end(), [](const DelayedCalls::Call& call) {
        return !call.handler->name.starts_with("YUKUTI_");
    });
}

MonkeyStep Monkey::next(const Game& game) {
    if (options_.restarts && chance(chain_pending(game) ? kRestartMidChain : kRestart))
        return step_of(MonkeyStep::Kind::Restart);
    return chance(kTaps) ? tap(game) : wait();
}

MonkeyStep Monkey::tap(const Game& game) {
    MonkeyStep step = step_of(MonkeyStep::Kind::Tap);
    if (chance(kAimed) && aim(game, step)) return step;
    const Size canvas = game.scene().canvas();
    step.point = {static_cast<float>(uniform(-canvas.width / 2, canvas.width / 2)),
                  static_cast<float>(uniform(-canvas.height / 2, canvas.height / 2))};
    return step;
}

// Tries the shown controls in a random order: the first that a tap reaches is
// equally likely to be any of those that a tap reaches.
bool Monkey::aim(const Game& game, MonkeyStep& step) {
    std::vector<const SceneObject*> controls = shown_controls(game);
    std::shuffle(controls.begin(), controls.end(), random_);
    for (const SceneObject* control : controls) {
        if (options_.may_aim && !options_.may_aim(*control)) continue;
        if (reaching_centre(game, *control, step.point)) {
            step.aimed = control->name();
            return true;
        }
    }
    return false;
}

MonkeyStep Monkey::wait() {
    MonkeyStep step = step_of(MonkeyStep::Kind::Wait);
    step.frame_seconds = kFrame;
    const double kind = uniform(0, 1);
    double seconds = 0;
    if (kind < 0.7) {
        step.frames = std::uniform_int_distribution<int>(1, 3)(random_);
        return step;
    }
    if (kind < 0.9) {
        seconds = uniform(0, 1);
    } else if (kind < 0.98 || !options_.irregular_frames) {
        seconds = uniform(0, kLongestWait);
    } else {
        // A stutter: a few frames of odd lengths, some beyond the longest step a frame counts.
        step.frames = std::uniform_int_distribution<int>(1, 30)(random_);
        step.frame_seconds = uniform(0.001, 0.25);
        return step;
    }
    step.frames = std::max(1, static_cast<int>(seconds / kFrame + 0.5));
    return step;
}

}  // namespace yashiki::reliability
