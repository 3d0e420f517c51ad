// Shortest ways over the graph: taps to the end screen from every state (the
// edges read backwards), and taps from a new game, with and without restarts.
#include "solver/analysis.h"

#include <algorithm>
#include <functional>
#include <queue>

namespace yashiki::solver {

namespace {

struct Visit {
    std::uint32_t taps;
    NodeId node;
    friend bool operator>(const Visit& a, const Visit& b) { return a.taps > b.taps; }
};
using Queue = std::priority_queue<Visit, std::vector<Visit>, std::greater<>>;

// The edges read backwards, as offsets into one array of (source, taps).
struct Reversed {
    std::vector<std::size_t> first;
    std::vector<std::pair<NodeId, std::uint16_t>> sources;
};

Reversed reverse(const Graph& graph) {
    Reversed r;
    r.first.assign(graph.size() + 1, 0);
    for (NodeId v = 0; v < graph.size(); ++v)
        for (const Edge& e : graph[v].edges)
            ++r.first[e.target + 1];
    for (std::size_t i = 1; i < r.first.size(); ++i)
        r.first[i] += r.first[i - 1];
    r.sources.resize(r.first.back());
    std::vector<std::size_t> next(r.first.begin(), r.first.end() - 1);
    for (NodeId v = 0; v < graph.size(); ++v)
        for (const Edge& e : graph[v].edges)
            r.sources[next[e.target]++] = {v, e.taps};
    return r;
}

// Taps from each state to the nearest end screen; kUnreached for a dead end.
// With `open_may_end`, a state whose actions were not all tried counts as an
// end: what lies beyond it is unknown, so only a state that cannot reach
// either is surely a dead end. A complete exploration has no such state.
std::vector<std::uint32_t> taps_to_end(const Graph& graph, bool open_may_end) {
    Reversed r = reverse(graph);
    std::vector<std::uint32_t> taps(graph.size(), kUnreached);
    Queue queue;
    for (NodeId v = 0; v < graph.size(); ++v)
        if (graph[v].goal || (open_may_end && !graph[v].untried.empty()))
            queue.push({taps[v] = 0, v});
    while (!queue.empty()) {
        Visit at = queue.top();
        queue.pop();
        if (at.taps != taps[at.node]) continue;
        for (std::size_t i = r.first[at.node]; i < r.first[at.node + 1]; ++i) {
            auto [source, cost] = r.sources[i];
            if (at.taps + cost < taps[source]) queue.push({taps[source] = at.taps + cost, source});
        }
    }
    return taps;
}

// Taps from a new game to every state, and the step that reaches each.
struct Forward {
    std::vector<std::uint32_t> taps;
    std::vector<RouteStep> came_by;
};

Forward from_start(const Graph& graph, bool restarts) {
    Forward f{std::vector<std::uint32_t>(graph.size(), kUnreached),
              std::vector<RouteStep>(graph.size(), RouteStep{kNoNode, false, 0, kNoNode})};
    Queue queue;
    auto reach = [&](const RouteStep& step, std::uint32_t taps) {
        if (taps >= f.taps[step.to]) return;
        f.taps[step.to] = taps;
        f.came_by[step.to] = step;
        queue.push({taps, step.to});
    };
    reach({kNoNode, false, 0, 0}, 0);
    while (!queue.empty()) {
        Visit at = queue.top();
        queue.pop();
        if (at.taps != f.taps[at.node]) continue;
        const Node& node = graph[at.node];
        for (const Edge& e : node.edges)
            reach({at.node, false, e.action, e.target}, at.taps + e.taps);
        NodeId root = graph.classes()[node.store_class].root;
        if (restarts && root != kNoNode) reach({at.node, true, 0, root}, at.taps);
    }
    return f;
}

Route route_to(const Forward& f, NodeId end) {
    Route route{{}, f.taps[end], end};
    for (NodeId v = end; f.came_by[v].from != kNoNode; v = f.came_by[v].from)
        route.steps.push_back(f.came_by[v]);
    std::reverse(route.steps.begin(), route.steps.end());
    return route;
}

// The reached state nearest a new game among those the test picks.
template <class Pick>
std::optional<Route> nearest(const Forward& f, Pick pick) {
    std::optional<NodeId> best;
    for (NodeId v = 0; v < f.taps.size(); ++v)
        if (f.taps[v] != kUnreached && pick(v) && (!best || f.taps[v] < f.taps[*best])) best = v;
    if (!best) return std::nullopt;
    return route_to(f, *best);
}

void find_worst_restart(const Graph& graph, const Forward& all,
                        const std::vector<std::uint32_t>& to_end, Proof& proof) {
    std::vector<bool> seen(graph.classes().size(), false);
    for (NodeId v = 0; v < graph.size(); ++v) {
        if (all.taps[v] == kUnreached || seen[graph[v].store_class]) continue;
        seen[graph[v].store_class] = true;
        ++proof.progresses;
        NodeId root = graph.classes()[graph[v].store_class].root;
        if (root == kNoNode || to_end[root] == kUnreached) continue;
        if (!proof.worst_restart || to_end[root] > proof.worst_restart_taps) {
            proof.worst_restart_taps = to_end[root];
            Route route = route_to(all, v);
            route.steps.push_back({v, true, 0, root});
            route.end = root;
            proof.worst_restart = route;
        }
    }
}

}  // namespace

Proof prove(const Graph& graph) {
    Proof proof;
    if (graph.size() == 0) return proof;
    std::vector<std::uint32_t> to_end = taps_to_end(graph, false);
    std::vector<std::uint32_t> may_end = taps_to_end(graph, true);
    Forward plain = from_start(graph, false);
    Forward all = from_start(graph, true);
    auto dead = [&](NodeId v) { return may_end[v] == kUnreached; };
    for (NodeId v = 0; v < graph.size(); ++v) {
        bool start = plain.taps[v] != kUnreached;
        if (all.taps[v] == kUnreached) continue;
        ++proof.with_restarts;
        proof.from_start += start;
        proof.end_states += graph[v].goal;
        proof.stuck += graph[v].stuck;
        proof.open += !graph[v].untried.empty();
        if (dead(v)) ++(start ? proof.dead_ends_from_start : proof.dead_ends_after_restart);
    }
    proof.escape = nearest(plain, [&](NodeId v) { return graph[v].goal; });
    proof.first_dead_end = nearest(plain, dead);
    proof.first_dead_end_restarted =
        nearest(all, [&](NodeId v) { return dead(v) && plain.taps[v] == kUnreached; });
    find_worst_restart(graph, all, to_end, proof);
    return proof;
}

}  // namespace yashiki::solver
