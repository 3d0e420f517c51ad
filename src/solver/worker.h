// One worker of the explorer: a live game and the state it stands in.
#pragma once

#include <optional>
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
    using Lock = std::unique_lock<std::shared_mutex>;
    using ReadLock = std::shared_lock<std::shared_mutex>;
    // From how deep in the game a continue is the shorter way to an open state.
    static constexpr std::uint32_t kContinueDepth = 24;

    bool try_next_action();
    bool walk_to_open();
    std::vector<Edge> path_to_open(NodeId from);
    bool walk(const Edge& edge);
    std::optional<std::string> go_to_open(NodeId target);
    std::optional<std::string> replay_to(NodeId target);
    std::optional<std::string> rebuild_root(NodeId root);
    std::optional<std::string> continue_class(std::size_t store_class);
    bool do_job(const Explorer::Job& job);

    NodeId arrive(NodeId from = kNoNode, ActionId action = 0, int taps = 0, bool aside = false);
    void set_up(NodeId id, const StateKey& key);
    void set_up_aside(NodeId id, ActionId take_back);
    void check_round_trip(const StateKey& key, const RoundTrip& trip, NodeId id);
    void check_toys(NodeId id, const StateKey& key);
    std::optional<StateKey> step_out_and_in(NodeId id, const StateKey& key, bool& back_in);
    int run_action(ActionId action);
    void note_lost();

    Explorer& explorer_;
    Graph& graph_;
    LiveGame live_;
    ExploreStats stats_;
    NodeId at_ = kNoNode;
    // A check left the live game elsewhere than the state it stands for.
    bool lost_ = false;
    std::vector<std::uint32_t> seen_;
    std::vector<Edge> came_by_;
    std::vector<NodeId> came_from_;
    std::uint32_t stamp_ = 0;
};

}  // namespace yashiki::solver
