// The delayed-call queue.
#include "platform/delayed_calls.h"

#include <optional>

#include "platform/scene.h"

namespace yashiki {

namespace {
// Frame times are sums of float steps; a call due at 5 s must fire on the
// frame whose clock reads 4.9999999.
constexpr double kTimeSlack = 1e-7;
}  // namespace

void DelayedCalls::schedule(Component& component, const HandlerDesc& handler, double due) {
    calls_.insert({due, next_order_++, &component, &handler});
}

std::optional<DelayedCalls::Call> DelayedCalls::take_next(double now, std::uint64_t limit) {
    for (auto it = calls_.begin(); it != calls_.end() && it->due <= now + kTimeSlack; ++it) {
        if (it->order >= limit) continue;
        Call call = *it;
        calls_.erase(it);
        return call;
    }
    return std::nullopt;
}

void DelayedCalls::drop_scene(const Scene& scene) {
    std::erase_if(calls_, [&](const Call& c) { return &c.component->object().scene() == &scene; });
}

}  // namespace yashiki
