// What the explored graph proves: whether the end screen can be reached,
// from where it no longer can (the dead ends), and the shortest ways, both
// from a new game and after a restart (quit, continue) at any state.
//
// A restart leads from a state to the restart root of its stored progress;
// it costs no tap. Dead ends are counted over every state reached from a new
// game with or without restarts, but whether the end can still be reached
// from a state is asked without restarts: quitting must never be the way out.
// In a search cut short, a state with actions left untried may still lead to
// the end: a dead end is then one that can reach neither.
//
// A quit part-way through a timed chain is a restart too, from the state the
// chain's action began in to the continue of the progress the quit left.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "solver/graph.h"

namespace yashiki::solver {

inline constexpr std::uint32_t kUnreached = 0xffffffff;
inline constexpr std::uint32_t kNoQuit = 0xffffffff;

struct RouteStep {
    NodeId from;
    bool restart;     // a restart and continue, rather than an action
    ActionId action;  // when not a restart
    NodeId to;
    // A restart part-way through a chain: its place in the graph's quits.
    std::uint32_t quit = kNoQuit;
};

struct Route {
    std::vector<RouteStep> steps;
    std::uint32_t taps = 0;
    NodeId end = kNoNode;
};

// What quitting part-way through one timed chain was found to cost. A quit
// loses progress when the game it leaves is a dead end, or when from there
// no stored progress holding all that the chain's end stored can be reached
// again: an item, a flag or a lock gone for good.
struct ChainProof {
    std::size_t quits = 0;  // quits that left a progress of their own
    std::size_t lost = 0;
    std::size_t unchecked = 0;  // left a progress never continued from: a search cut short
    std::optional<Route> first_lost;
};

struct Proof {
    std::size_t from_start = 0;     // states reached from a new game without restarts
    std::size_t with_restarts = 0;  // and with them
    std::size_t progresses = 0;     // distinct stored progresses among all of them
    std::size_t end_states = 0;
    std::size_t stuck = 0;  // states that never settled or left the game scene
    std::size_t open = 0;   // states with actions left untried: a search cut short
    std::size_t dead_ends_from_start = 0;
    std::size_t dead_ends_after_restart = 0;
    std::optional<Route> escape;                    // the shortest, from a new game
    std::optional<Route> first_dead_end;            // the nearest, from a new game
    std::optional<Route> first_dead_end_restarted;  // the nearest that needs a restart to reach
    // The longest of the shortest escapes after a restart, and a state it is restarted from.
    std::uint32_t worst_restart_taps = 0;
    std::optional<Route> worst_restart;
    // By the graph's chain names.
    std::vector<ChainProof> chains;
};

Proof prove(const Graph& graph);

}  // namespace yashiki::solver
