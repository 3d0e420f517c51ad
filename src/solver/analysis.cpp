// Shortest ways over the graph: taps to the end screen from every state (the
// edges read backwards), and taps from a new game, with and without restarts.
#include "solver/analysis.h"

#include <algorithm>
#include <functional>
#include <map>
#include <queue>

namespace yashiki::solver {

namespace {

// Runs Dijkstra searches over the explored graph and folds what they find into one Proof. prove()
// measures backwards from the end states twice, strictly and with unfinished states counted as
// possible ends, then forwards from node 0 twice, without and with restarts. The forward searches
// also keep the step that reached each node, from which routes are rebuilt. The checks of restarts
// and quits only read these finished tables, so they come last.
struct Visit {
    std::uint32_t taps;
    NodeId node;
    friend bool operator>(const Visit& a, const Visit& b) { return a.taps > b.taps; }
};
using Queue = std::priority_queue<Visit, std::vector<Visit>, std::greater<>>;

// The edges read backwards, as offsets into one array of (source, taps).
struct Reversed {
    // The sources of node v lie from first[v] up to but not including first[v + 1], so there is
    // one more offset than there are nodes.
    std::vector<std::size_t> first;
    std::vector<std::pair<NodeId, std::uint16_t>> sources;
};

Reversed reverse(const Graph& graph) {
    Reversed r;
    // Counts go one slot past their node so that the running sum turns them into starts: 2, 0 and
    // 1 incoming edges are counted as 0, 2, 0, 1 and become 0, 2, 2, 3, leaving node 1 an empty
    // range.
    r.first.assign(graph.size() + 1, 0);
    for (NodeId v = 0; v < graph.size(); ++v)
        for (const Edge& e : graph[v].edges)
            ++r.first[e.target + 1];
    for (std::size_t i = 1; i < r.first.size(); ++i)
        r.first[i] += r.first[i - 1];
    r.sources.resize(r.first.back());
    // A separate write position for each node, since filling moves it along and the offsets in
    // first must survive for the caller.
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
    // All ends start in the queue at 0 taps, so a single search gives each state the distance to
    // whichever end is nearest.
    for (NodeId v = 0; v < graph.size(); ++v)
        if (graph[v].goal || (open_may_end && !graph[v].untried.empty()))
            queue.push({taps[v] = 0, v});
    while (!queue.empty()) {
        Visit at = queue.top();
        queue.pop();
        // The queue cannot lower an entry in place, so an improved node is pushed again; its older
        // entry no longer matches the table and is dropped here.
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

// The graph's quits by the state their action begins in, as offsets into one array.
struct QuitsFrom {
    std::vector<std::size_t> first;
    std::vector<std::uint32_t> quits;
};

QuitsFrom quits_from(const Graph& graph) {
    QuitsFrom q;
    q.first.assign(graph.size() + 1, 0);
    for (const Quit& quit : graph.quits())
        ++q.first[quit.from + 1];
    for (std::size_t i = 1; i < q.first.size(); ++i)
        q.first[i] += q.first[i - 1];
    q.quits.resize(graph.quits().size());
    std::vector<std::size_t> next(q.first.begin(), q.first.end() - 1);
    // Stores the quit's index rather than a copy, because a route step records that index to name
    // the quit it took.
    for (std::uint32_t i = 0; i < graph.quits().size(); ++i)
        q.quits[next[graph.quits()[i].from]++] = i;
    return q;
}

Forward from_start(const Graph& graph, bool restarts) {
    const QuitsFrom quits = restarts ? quits_from(graph) : QuitsFrom{};
    Forward f{std::vector<std::uint32_t>(graph.size(), kUnreached),
              std::vector<RouteStep>(graph.size(), RouteStep{kNoNode, false, 0, kNoNode})};
    Queue queue;
    // Taps and step change together, or a rebuilt route would not match its cost. The strict
    // comparison keeps the first way found on a tie and stops restarts, which cost 0 taps, from
    // circling forever.
    auto reach = [&](const RouteStep& step, std::uint32_t taps) {
        if (taps >= f.taps[step.to]) return;
        f.taps[step.to] = taps;
        f.came_by[step.to] = step;
        queue.push({taps, step.to});
    };
    // Node 0 is the new game, so the graph must not be empty. Its source kNoNode is what ends the
    // walk in route_to.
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
        // Without restarts the quit offsets were never built, so the loop below must not index
        // them.
        if (!restarts) continue;
        for (std::size_t i = quits.first[at.node]; i < quits.first[at.node + 1]; ++i) {
            const Quit& quit = graph.quits()[quits.quits[i]];
            NodeId resumed = graph.classes()[quit.progress].root;
            // The quit is charged quit.tap + 1 taps: from a state at 10 taps, a quit.tap of 2 puts
            // the resumed state at 13.
            if (resumed != kNoNode)
                reach({at.node, true, quit.action, resumed, quits.quits[i]},
                      at.taps + quit.tap + 1u);
        }
    }
    return f;
}

// Expects a reached end; for node 0 the route has no steps and 0 taps.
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
    // On equal taps the lowest-numbered state wins.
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
        // The way on after a restart depends only on the stored progress, so the first reached
        // state of each progress stands for the rest.
        seen[graph[v].store_class] = true;
        ++proof.progresses;
        NodeId root = graph.classes()[graph[v].store_class].root;
        if (root == kNoNode || to_end[root] == kUnreached) continue;
        // The first candidate is taken even at 0 taps, which the comparison alone would refuse.
        if (!proof.worst_restart || to_end[root] > proof.worst_restart_taps) {
            proof.worst_restart_taps = to_end[root];
            Route route = route_to(all, v);
            // The restart adds no taps: the route's count covers the way to v, while
            // worst_restart_taps covers the way on from the root.
            route.steps.push_back({v, true, 0, root});
            route.end = root;
            proof.worst_restart = route;
        }
    }
}

// Whether a store holding `reached` holds all that `wanted` set.
bool holds_all(const StoreValues& reached, const StoreValues& wanted) {
    for (const auto& [key, value] : wanted) {
        // A wanted 0 asks for nothing, so a missing key is as good as a stored 0. Other values
        // must match exactly: a wanted A = 1, B = 0 is held by A = 1 alone, but not by A = 2.
        if (value == 0) continue;
        auto it = reached.find(key);
        if (it == reached.end() || it->second != value) return false;
    }
    return true;
}

// Which of the wanted progresses some state reached from `root` holds all of,
// restarts aside. A state with actions left untried may lead to any.
std::vector<bool> reachable_progress(const Graph& graph, NodeId root,
                                     const std::vector<std::uint32_t>& wanted) {
    std::vector<bool> met(wanted.size(), false);
    std::size_t left = wanted.size();
    std::vector<bool> seen(graph.size(), false), looked(graph.classes().size(), false);
    std::vector<NodeId> queue{root};
    seen[root] = true;
    // The queue grows while it is read, hence the index instead of an iterator. The search ends as
    // soon as nothing wanted is left, at once if the list is empty.
    for (std::size_t at = 0; at < queue.size() && left > 0; ++at) {
        const Node& node = graph[queue[at]];
        if (!node.untried.empty()) return std::vector<bool>(wanted.size(), true);
        // States of one class share their stored values, so comparing once per class is enough.
        if (!looked[node.store_class]) {
            looked[node.store_class] = true;
            const StoreValues& values = graph.classes()[node.store_class].values;
            for (std::size_t w = 0; w < wanted.size(); ++w)
                if (!met[w] && holds_all(values, graph.classes()[wanted[w]].values)) {
                    met[w] = true;
                    --left;
                }
        }
        for (const Edge& e : node.edges)
            if (!seen[e.target]) {
                seen[e.target] = true;
                queue.push_back(e.target);
            }
    }
    return met;
}

// Every quit, grouped by the progress it left: one search from that
// progress's continue answers for all the chains' ends it must still reach.
void check_quits(const Graph& graph, const Forward& all, const std::vector<std::uint32_t>& may_end,
                 Proof& proof) {
    // One entry per chain name, so a chain without quits still has its place, with zero counts.
    proof.chains.assign(graph.chain_names().size(), ChainProof{});
    std::map<std::uint32_t, std::vector<std::uint32_t>> by_progress;
    for (std::uint32_t i = 0; i < graph.quits().size(); ++i)
        by_progress[graph.quits()[i].progress].push_back(i);
    for (const auto& [progress, quits] : by_progress) {
        NodeId root = graph.classes()[progress].root;
        std::vector<std::uint32_t> wanted;
        for (std::uint32_t i : quits) {
            std::uint32_t end = graph[graph.quits()[i].to].store_class;
            // An end whose values the left progress already holds is not searched for; its absence
            // from the list later counts as kept.
            if (std::find(wanted.begin(), wanted.end(), end) == wanted.end() &&
                !holds_all(graph.classes()[progress].values, graph.classes()[end].values))
                wanted.push_back(end);
        }
        // Stays empty when there is no root or the root is a dead end; the tests below settle both
        // cases before they would index it.
        std::vector<bool> met;
        if (root != kNoNode && may_end[root] != kUnreached)
            met = reachable_progress(graph, root, wanted);
        for (std::uint32_t i : quits) {
            const Quit& quit = graph.quits()[i];
            ChainProof& chain = proof.chains[quit.chain];
            ++chain.quits;
            if (root == kNoNode) {
                ++chain.unchecked;
                continue;
            }
            auto w = std::find(wanted.begin(), wanted.end(), graph[quit.to].store_class);
            // Progress is kept only if the end may still be reached from the root and the chain's
            // stored values are either held already or found again.
            bool kept = may_end[root] != kUnreached &&
                        (w == wanted.end() || met[static_cast<std::size_t>(w - wanted.begin())]);
            if (kept) continue;
            ++chain.lost;
            // The loss is counted even if no way from a new game leads to this quit; only the
            // example route needs one.
            if (all.taps[quit.from] == kUnreached) continue;
            Route route = route_to(all, quit.from);
            if (chain.first_lost && chain.first_lost->taps <= route.taps) continue;
            route.steps.push_back({quit.from, true, quit.action, root, i});
            route.end = root;
            chain.first_lost = route;
        }
    }
}

}  // namespace

Proof prove(const Graph& graph) {
    Proof proof;
    // from_start writes to node 0 straight away, so an empty graph has to return before it.
    if (graph.size() == 0) return proof;
    std::vector<std::uint32_t> to_end = taps_to_end(graph, false);
    std::vector<std::uint32_t> may_end = taps_to_end(graph, true);
    Forward plain = from_start(graph, false);
    Forward all = from_start(graph, true);
    // Dead ends use the lenient table, so a state that can still reach unfinished ones is not
    // called dead.
    auto dead = [&](NodeId v) { return may_end[v] == kUnreached; };
    for (NodeId v = 0; v < graph.size(); ++v) {
        // Restarts only add ways, so a state reached without them is also reached with them, and
        // skipping by the second table loses none of the first.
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
    // Leaving out states the plain search reached makes this the nearest dead end that takes a
    // restart to get into.
    proof.first_dead_end_restarted =
        nearest(all, [&](NodeId v) { return dead(v) && plain.taps[v] == kUnreached; });
    find_worst_restart(graph, all, to_end, proof);
    check_quits(graph, all, may_end, proof);
    return proof;
}

}  // namespace yashiki::solver
