// The states the solver has reached and the actions between them.
//
// Each node is a settled state, named by its key. Edges are the actions tried
// from it that led elsewhere, with the taps they took. A restart leads from
// every state to the state a continue from its stored progress opens on: the
// "restart root" of its store class, one per distinct stored progress.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/save_store.h"
#include "solver/actions.h"
#include "solver/state_key.h"

namespace yashiki::solver {

using NodeId = std::uint32_t;
using ActionId = std::uint32_t;
inline constexpr NodeId kNoNode = std::numeric_limits<NodeId>::max();

struct Edge {
    NodeId target;
    ActionId action;
    std::uint16_t taps;
};

struct Node {
    StateKey key;
    // The node this one is reached from on the shortest way the solver knows,
    // by `parent_action`; none for the start and the restart roots.
    NodeId parent = kNoNode;
    ActionId parent_action = 0;
    std::uint32_t depth = 0;
    std::uint32_t store_class = 0;
    std::vector<ActionId> untried;
    std::vector<Edge> edges;
    bool goal = false;   // the end screen is shown
    bool stuck = false;  // the game never settled, or left the game scene
    bool restart_root = false;
};

// The stored progress shared by many states, and the state a continue from it opens on.
struct StoreClass {
    StoreValues values;
    NodeId member = kNoNode;  // the first state found with it
    NodeId root = kNoNode;    // where a restart from any of its states leads
    std::uint32_t open = 0;   // its states with actions left untried
};

// A quit part-way through a timed chain that leaves a stored progress other
// than the one of the state its action starts from or of the one it leads to.
// The chain is tap `tap` of the action; the quit comes after `frames` of its frames.
struct Quit {
    NodeId from;
    NodeId to;
    ActionId action;
    std::uint32_t progress;  // the store class it leaves
    std::uint32_t frames;
    std::uint16_t chain;  // its place in chain_names()
    std::uint16_t tap;
};

class Graph {
  public:
    // The node of the key, made (with no parent) if it is new; `made` says which.
    NodeId intern(const StateKey& key, bool& made);
    ActionId intern(const Action& action);
    std::optional<NodeId> find(const StateKey& key) const;
    // The class of the stored values, made if they are new.
    std::uint32_t store_class(const StoreValues& values, NodeId member);
    std::uint32_t store_class(const StateKey& key, const StoreValues& values, NodeId member);

    Node& operator[](NodeId id) { return nodes_[id]; }
    const Node& operator[](NodeId id) const { return nodes_[id]; }
    std::size_t size() const { return nodes_.size(); }
    const Action& action(ActionId id) const { return actions_[id]; }
    std::size_t action_count() const { return actions_.size(); }
    std::vector<StoreClass>& classes() { return classes_; }
    const std::vector<StoreClass>& classes() const { return classes_; }
    std::size_t edge_count() const;

    // The stored progress a continue that led to the node was made from. Mostly
    // the node's own; a continue that finishes what a quit cut short stores more.
    void note_continue(NodeId node, std::uint32_t progress) {
        continued_from_.try_emplace(node, progress);
    }
    std::optional<std::uint32_t> continued_from(NodeId node) const;

    // The chains by their first step's handler, and the quits part-way through them.
    std::uint16_t chain(std::string_view first_step);
    const std::vector<std::string>& chain_names() const { return chain_names_; }
    void add_quit(const Quit& quit) { quits_.push_back(quit); }
    const std::vector<Quit>& quits() const { return quits_; }

    // The untried actions of a state, kept with its class's count of open states.
    void set_untried(NodeId id, std::vector<ActionId> untried);
    ActionId take_untried(NodeId id);
    void drop_untried(NodeId id);
    bool class_open(NodeId id) const { return classes_[nodes_[id].store_class].open != 0; }

    // Records the edge once, and takes it as the target's way in when shorter.
    void add_edge(NodeId from, ActionId action, NodeId to, int taps);
    bool has_edge(NodeId from, ActionId action) const;
    // The action led elsewhere this time: the edge follows what it does now.
    void redirect(NodeId from, ActionId action, NodeId to);

  private:
    struct ActionHash {
        std::size_t operator()(const Action& a) const;
    };
    std::vector<Node> nodes_;
    std::unordered_map<StateKey, NodeId, StateKeyHash> by_key_;
    std::vector<Action> actions_;
    std::unordered_map<Action, ActionId, ActionHash> action_ids_;
    std::vector<StoreClass> classes_;
    std::unordered_map<StateKey, std::uint32_t, StateKeyHash> class_ids_;
    std::unordered_map<NodeId, std::uint32_t> continued_from_;
    std::vector<std::string> chain_names_;
    std::vector<Quit> quits_;
};

}  // namespace yashiki::solver
