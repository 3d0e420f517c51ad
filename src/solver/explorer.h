// The explorer: plays the game from a new game through every action of every
// state it reaches, and continues from every stored progress it meets, until
// no state has an action left untried.
//
// Several workers share the graph, each with a live game of its own. A worker
// tries the next untried action of the state it is in; when that state has
// none left it walks the known edges to the nearest state that has, and only
// when none is near does it start again from a new game (or a continue) and
// replay the way in. Every walked step is checked against the key it led to
// before. The graph and the work lists are touched only under one lock; the
// games run outside it.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "solver/graph.h"
#include "solver/graph_lock.h"

namespace yashiki::solver {

struct ExploreOptions {
    std::filesystem::path assets;
    std::size_t max_states = 4'000'000;
    unsigned workers = 1;
    // How many known states a walk to the nearest open state may look through.
    std::size_t walk_budget = 4096;
};

// How often a timed chain ran from a new state, and over how many frames, each
// of which a quit was tried after.
struct ChainRuns {
    std::uint64_t runs = 0;
    std::uint64_t frames = 0;
};

struct ExploreStats {
    std::uint64_t actions = 0;  // actions tried, walked or replayed
    std::uint64_t taps = 0;
    std::uint64_t frames = 0;
    std::uint64_t replays = 0;  // new games and continues
    std::uint64_t walks = 0;
    // Steps that led elsewhere than the same step from the same state before.
    std::vector<NodeId> drifts;
    // States where the menu and the close-up were opened and closed again:
    // one of each stored progress and view.
    std::uint64_t round_trip_checks = 0;
    // States where opening and closing the menu or the close-up changed them.
    std::vector<NodeId> round_trip_changes;
    // States whose untried actions a replay could not reach again.
    std::vector<NodeId> unreached;
    // States of the drawer where its toys were checked, and where pressing
    // them changed where leaving the drawer leads.
    std::uint64_t toy_checks = 0;
    std::vector<NodeId> toy_changes;
    // States made by an item laid aside on a placement board.
    std::uint64_t laid_aside = 0;
    // The timed chains by their first step's handler.
    std::map<std::string, ChainRuns, std::less<>> chains;

    void add(const ExploreStats& other);
};

class Explorer {
  public:
    explicit Explorer(ExploreOptions options) : options_(std::move(options)) {}

    // Explores everything; an error when the game cannot be started at all.
    std::optional<std::string> run();

    const Graph& graph() const { return graph_; }
    const ExploreStats& stats() const { return stats_; }
    // True when the state cap stopped the exploration: the proof is then incomplete.
    bool capped() const { return capped_; }

  private:
    friend class Worker;

    // What a worker without a state to work on is handed, under the lock.
    struct Job {
        enum class Kind { Replay, Continue, Finish } kind = Kind::Finish;
        NodeId node = kNoNode;
        std::size_t store_class = 0;
    };
    Job next_job(std::unique_lock<GraphLock>& lock);
    bool has_job();
    // Wakes waiting workers: there is new work, or a reason to stop.
    void wake() { changed_.notify_all(); }
    // How far the exploration has come, on the standard error.
    void progress() const;

    ExploreOptions options_;
    // Shared while a worker only reads the graph: looking a key up, finding a way.
    GraphLock mutex_;
    std::condition_variable_any changed_;
    Graph graph_;
    std::deque<NodeId> open_;
    std::size_t continued_ = 0;  // store classes handed out for a continue
    unsigned idle_ = 0;
    bool done_ = false;
    bool capped_ = false;
    std::optional<std::string> error_;
    // The stored progresses and views whose round trips have been checked.
    std::set<std::pair<std::uint32_t, std::string>> round_trips_checked_;
    ExploreStats stats_;
};

// The view the game shows, by its name.
std::string view_name(const Game& game);

// Whether the end screen, the last screen of the ending, is shown.
bool at_end_screen(const Game& game);

}  // namespace yashiki::solver
