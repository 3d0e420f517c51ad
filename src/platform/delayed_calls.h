// Handlers scheduled by name to run later: data on the main thread, run between frames.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "platform/component.h"

namespace yashiki {

class Scene;

class DelayedCalls {
  public:
    struct Call {
        double due;
        std::uint64_t order;  // ties fire in the order they were scheduled
        Component* component;
        const HandlerDesc* handler;
        friend bool operator<(const Call& a, const Call& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        }
    };

    void schedule(Component& component, const HandlerDesc& handler, double due);

    // Runs, one by one, the calls due at `now` that were scheduled before this
    // run began; calls they schedule wait for a later frame. Stops early once
    // `stop()` answers true (a scene load that drops the rest).
    template <class Stop>
    void run_due(double now, Stop&& stop) {
        const std::uint64_t limit = next_order_;
        while (auto call = take_next(now, limit)) {
            call->handler->call(*call->component);
            if (stop()) return;
        }
    }

    // Forgets every call whose component belongs to `scene`.
    void drop_scene(const Scene& scene);
    const std::set<Call>& pending() const { return calls_; }

  private:
    std::optional<Call> take_next(double now, std::uint64_t limit);

    std::set<Call> calls_;
    std::uint64_t next_order_ = 0;
};

}  // namespace yashiki
