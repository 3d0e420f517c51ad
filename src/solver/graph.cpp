// Interning states, actions and stored progress, and keeping the shortest way in.
#include "solver/graph.h"

#include <bit>

namespace yashiki::solver {

// Mixes each field of the action, with the point's coordinates taken by their bits, so taps a
// fraction apart hash as different actions.
std::size_t Graph::ActionHash::operator()(const Action& a) const {
    std::size_t h = static_cast<std::size_t>(a.kind) * 1000003u ^ a.control * 7919u ^ a.board ^
                    static_cast<std::size_t>(a.slot) << 40;
    h = h * 31 + std::bit_cast<std::uint32_t>(a.point.x);
    return h * 31 + std::bit_cast<std::uint32_t>(a.point.y);
}

// The id is the size of nodes_ before the push, so ids are indexes into it: the third new key gets
// 2. The push can move the nodes, so a Node reference held across this call may dangle. A new node
// has store_class 0 until its caller sets one.
NodeId Graph::intern(const StateKey& key, bool& made) {
    auto [it, inserted] = by_key_.try_emplace(key, static_cast<NodeId>(nodes_.size()));
    made = inserted;
    if (inserted) {
        Node node;
        node.key = key;
        nodes_.push_back(std::move(node));
    }
    return it->second;
}

std::optional<NodeId> Graph::find(const StateKey& key) const {
    auto it = by_key_.find(key);
    if (it == by_key_.end()) return std::nullopt;
    return it->second;
}

ActionId Graph::intern(const Action& action) {
    auto [it, inserted] = action_ids_.try_emplace(action, static_cast<ActionId>(actions_.size()));
    if (inserted) actions_.push_back(action);
    return it->second;
}

std::uint32_t Graph::store_class(const StoreValues& values, NodeId member) {
    return store_class(store_key(values), values, member);
}

// The key must be the store_key of the values. Only the first call for a key records values and
// member; later ones just get the index.
std::uint32_t Graph::store_class(const StateKey& key, const StoreValues& values, NodeId member) {
    auto [it, inserted] = class_ids_.try_emplace(key, static_cast<std::uint32_t>(classes_.size()));
    if (inserted) classes_.push_back(StoreClass{values, member, kNoNode});
    return it->second;
}

std::optional<std::uint32_t> Graph::continued_from(NodeId node) const {
    auto it = continued_from_.find(node);
    if (it == continued_from_.end()) return std::nullopt;
    return it->second;
}

std::uint16_t Graph::chain(std::string_view first_step) {
    for (std::size_t i = 0; i < chain_names_.size(); ++i)
        if (chain_names_[i] == first_step) return static_cast<std::uint16_t>(i);
    chain_names_.emplace_back(first_step);
    return static_cast<std::uint16_t>(chain_names_.size() - 1);
}

// The node's store_class must be set before this, since the open count goes to that class.
// Dropping the old list first keeps a replaced list from counting the state twice.
void Graph::set_untried(NodeId id, std::vector<ActionId> untried) {
    drop_untried(id);
    if (untried.empty()) return;
    nodes_[id].untried = std::move(untried);
    ++classes_[nodes_[id].store_class].open;
}

// The list must not be empty. Actions come off the back, so the last one listed is tried first.
ActionId Graph::take_untried(NodeId id) {
    auto& untried = nodes_[id].untried;
    ActionId action = untried.back();
    untried.pop_back();
    if (untried.empty()) {
        untried.shrink_to_fit();
        --classes_[nodes_[id].store_class].open;
    }
    return action;
}

void Graph::drop_untried(NodeId id) {
    Node& node = nodes_[id];
    if (node.untried.empty()) return;
    node.untried = {};
    --classes_[node.store_class].open;
}

std::size_t Graph::edge_count() const {
    std::size_t edges = 0;
    for (const Node& node : nodes_)
        edges += node.edges.size();
    return edges;
}

// False also for an action that was tried but left the state as it was, since add_edge keeps no
// loops.
bool Graph::has_edge(NodeId from, ActionId action) const {
    for (const Edge& e : nodes_[from].edges)
        if (e.action == action) return true;
    return false;
}

void Graph::add_edge(NodeId from, ActionId action, NodeId to, int taps) {
    if (from == to || has_edge(from, action)) return;
    Node& source = nodes_[from];
    source.edges.push_back({to, action, static_cast<std::uint16_t>(taps)});
    Node& target = nodes_[to];
    // A node without a way in takes the first edge that reaches it, however deep; node 0 and
    // restart roots stay without one. Otherwise only a strictly shorter way replaces it: from
    // depth 2, a target at 5 moves to 3, while one at 3 keeps its parent.
    if (target.parent == kNoNode && !target.restart_root && to != 0) {
        target.parent = from;
        target.parent_action = action;
        target.depth = source.depth + 1;
    } else if (target.parent != kNoNode && source.depth + 1 < target.depth) {
        target.parent = from;
        target.parent_action = action;
        target.depth = source.depth + 1;
    }
}

void Graph::redirect(NodeId from, ActionId action, NodeId to) {
    auto& edges = nodes_[from].edges;
    for (auto it = edges.begin(); it != edges.end(); ++it) {
        if (it->action != action) continue;
        // Read before the erase, which invalidates the iterator. If the action now leads back to
        // its own state, add_edge records nothing and the edge is simply gone.
        int taps = it->taps;
        edges.erase(it);
        add_edge(from, action, to, taps);
        return;
    }
}

}  // namespace yashiki::solver
