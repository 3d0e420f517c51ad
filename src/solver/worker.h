// One worker of the explorer: a live game and the state it stands in.
#pragma once

#include <optional>
#include <shared_mutex>
#include <string>
#include <vector>

#include "solver/actions.h"
#include "solver/explorer.h"
#include "solver/live_game.h"

namespace yashiki::solver {

class Worker {
  public:
    explicit Worker(Explorer& explorer);

    // Starts a new game as the first state of the graph.
    std::optional<std::string> begin();
    // Works until the explorer has nothing left to hand out.
    void run();

    const ExploreStats& stats() const { return stats_; }

  private:
    using Lock = std::unique_lock<GraphLock>;
    using ReadLock = std::shared_lock<GraphLock>;
    // From how deep in the game a continue is the shorter way to an open state.
    static constexpr std::uint32_t kContinueDepth = 24;
    // How many states a walk looks through when its own stored progress has no work left.
    static constexpr std::size_t kNearBudget = 256;

    bool try_next_action();
    bool walk_to_open();
    std::vector<Edge> path_to_open(NodeId from);
    std::optional<std::vector<Edge>> search(NodeId from, std::size_t budget, bool own_class,
                                            NodeId target);
    bool walk(const Edge& edge);
    std::optional<std::string> go_to_open(NodeId target);
    std::optional<std::string> replay_to(NodeId target);
    std::optional<std::string> rebuild_root(NodeId root);
    std::optional<std::string> continue_class(std::size_t store_class);
    bool do_job(const Explorer::Job& job);

    // A state met for the first time, as the live game shows it.
    struct NewState {
        StoreValues values;
        bool goal = false;
        bool stuck = false;
        bool aside = false;    // an item lies aside on a board
        bool checked = false;  // its left-out actions are to be checked
        std::vector<Action> actions;
        std::string view;
    };

    // `continued`: the live game is a continue from that stored progress.
    NodeId arrive(NodeId from = kNoNode, ActionId action = 0, int taps = 0,
                  std::optional<std::uint32_t> continued = std::nullopt);
    void mark_continued(NodeId id, std::uint32_t progress);
    NewState look_around();
    bool set_up(NodeId id, const NewState& state);
    void check(NodeId id, const StateKey& key, bool check_trips);
    void check_round_trip(const StateKey& key, const RoundTrip& trip, NodeId id);
    void check_toys(NodeId id, const StateKey& key);
    std::optional<StateKey> step_out_and_in(NodeId id, const StateKey& key, bool& back_in);
    const Action& action(ActionId id);
    std::vector<TapRecord> run_action(ActionId id);
    void note_quits(NodeId from, ActionId action, NodeId to, const std::vector<TapRecord>& taps);
    void note_lost();

    Explorer& explorer_;
    Graph& graph_;
    LiveGame live_;
    ExploreStats stats_;
    NodeId at_ = kNoNode;
    // A check left the live game elsewhere than the state it stands for.
    bool lost_ = false;
    std::vector<Action> actions_;
    // The node the last settle found the live state at.
    std::optional<std::pair<StateKey, NodeId>> last_found_;
    std::vector<std::uint32_t> seen_;
    std::vector<Edge> came_by_;
    std::vector<NodeId> came_from_;
    std::uint32_t stamp_ = 0;
};

}  // namespace yashiki::solver
