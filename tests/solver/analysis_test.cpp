// The proof over a small graph made by hand: the shortest escape, a dead end
// from a new game, and a dead end that only a restart leads into.
#include "solver/analysis.h"

#include <gtest/gtest.h>

namespace yashiki::solver {
namespace {

// Builds small graphs by hand and checks what prove() reports about them. node() and edge() lay
// out states and the taps between them, a test marks the goal, and progress() registers a stored
// progress with the state a restart resumes in. These calls share graph_ and all come before
// prove(), which reads the finished graph.
class AnalysisTest : public ::testing::Test {
  protected:
    NodeId node(std::uint64_t name, std::uint32_t store_class = 0) {
        bool made = false;
        // The name serves as both halves of the key, so distinct names give distinct states. The
        // made flag is not needed here.
        NodeId id = graph_.intern(StateKey{name, name}, made);
        graph_[id].store_class = store_class;
        return id;
    }
    void edge(NodeId from, NodeId to, int taps = 1) {
        // The target doubles as the action's control, so edges from one state to different targets
        // carry different actions.
        graph_.add_edge(from, graph_.intern(Action{Action::Kind::Tap, to, {}, 0}), to, taps);
    }
    std::uint32_t progress(int value, NodeId root) {
        std::uint32_t c = graph_.store_class({{"KEY", value}}, root);
        // The root is set explicitly, so the class resumes in this state.
        graph_.classes()[c].root = root;
        return c;
    }
    Graph graph_;
};

TEST_F(AnalysisTest, AHouseWithoutDeadEndsIsProven) {
    NodeId start = node(1), hall = node(2), out = node(3);
    edge(start, hall, 2);
    edge(hall, start);
    edge(hall, out, 3);
    graph_[out].goal = true;
    progress(0, start);
    Proof proof = prove(graph_);
    EXPECT_EQ(proof.from_start, 3u);
    ASSERT_TRUE(proof.escape);
    // 2 taps to the hall and 3 more to the way out make 5 taps in 2 steps.
    EXPECT_EQ(proof.escape->taps, 5u);
    EXPECT_EQ(proof.escape->steps.size(), 2u);
    EXPECT_FALSE(proof.first_dead_end);
    EXPECT_FALSE(proof.first_dead_end_restarted);
    EXPECT_EQ(proof.worst_restart_taps, 5u);
}

TEST_F(AnalysisTest, TheNearestDeadEndIsFound) {
    NodeId start = node(1), hall = node(2), out = node(3), pit = node(4), deep = node(5);
    edge(start, hall);
    edge(hall, out);
    // One step but 4 taps, against two steps of 1 tap each to the pit. The pit is the nearer dead
    // end, so distance counts taps and not steps.
    edge(start, deep, 4);
    edge(hall, pit);
    graph_[out].goal = true;
    progress(0, start);
    Proof proof = prove(graph_);
    EXPECT_EQ(proof.dead_ends_from_start, 2u);
    ASSERT_TRUE(proof.first_dead_end);
    EXPECT_EQ(proof.first_dead_end->end, pit);
    EXPECT_EQ(proof.first_dead_end->taps, 2u);
}

TEST_F(AnalysisTest, ADeadEndBehindARestartIsFoundWithTheRestart) {
    // All but start carry class 1, so a restart from the hall resumes in resumed, which no edge
    // leads to.
    NodeId start = node(1), hall = node(2, 1), out = node(3, 1), resumed = node(4, 1),
           pit = node(5, 1);
    edge(start, hall);
    edge(hall, out);
    edge(resumed, pit);
    edge(resumed, out, 9);
    graph_[out].goal = true;
    progress(0, start);
    // Comes after progress(0, start), so that this progress is class 1, the number the nodes above
    // were given.
    progress(1, resumed);
    Proof proof = prove(graph_);
    EXPECT_EQ(proof.from_start, 3u);
    EXPECT_EQ(proof.with_restarts, 5u);
    EXPECT_FALSE(proof.first_dead_end);
    ASSERT_TRUE(proof.first_dead_end_restarted);
    EXPECT_EQ(proof.first_dead_end_restarted->end, pit);
    ASSERT_GE(proof.first_dead_end_restarted->steps.size(), 2u);
    // The route is start to hall, then the restart, then resumed to pit, so the restart is the
    // second step.
    EXPECT_TRUE(proof.first_dead_end_restarted->steps[1].restart);
    // From resumed the way out costs 9 taps; from start it costs only 2.
    EXPECT_EQ(proof.worst_restart_taps, 9u);
}

// A search cut short: what lies beyond a state with untried actions is
// unknown, so only a region closed without an end counts as a dead end.
TEST_F(AnalysisTest, ACutSearchCountsOnlyClosedRegionsAsDeadEnds) {
    NodeId start = node(1), frontier = node(2), room = node(3), loop = node(4);
    edge(start, frontier);
    edge(start, room);
    edge(room, loop);
    edge(loop, room);
    // One untried action keeps frontier open, and start with it, since start leads there. Room and
    // loop lead only to each other, so they are the two dead ends.
    graph_[frontier].untried = {0};
    progress(0, start);
    Proof proof = prove(graph_);
    EXPECT_FALSE(proof.escape);
    EXPECT_EQ(proof.open, 1u);
    EXPECT_EQ(proof.dead_ends_from_start, 2u);
    ASSERT_TRUE(proof.first_dead_end);
    EXPECT_EQ(proof.first_dead_end->end, room);
}

// A quit part-way through a chain: the stick's flag saved, and the handle
// either saved with it or not. The chain's end stored both.
class QuitAnalysisTest : public AnalysisTest {
  protected:
    void SetUp() override {
        start_ = node(1);
        beam_ = node(2);
        got_ = node(3, 1);
        out_ = node(4, 1);
        edge(start_, beam_);
        edge(beam_, got_, 2);
        edge(got_, out_);
        graph_[out_].goal = true;
        stored({}, start_);
        stored({{"KEY_BOU", 1}, {"KEY_HAVEITEM9", 1}}, got_);
    }
    std::uint32_t stored(const StoreValues& values, NodeId root) {
        std::uint32_t c = graph_.store_class(values, root);
        graph_.classes()[c].root = root;
        return c;
    }
    void quit_from_beam(std::uint32_t progress, std::uint32_t frames = 30) {
        graph_.add_quit({beam_, got_, graph_.intern(Action{Action::Kind::Tap, got_, {}, 0}),
                         progress, frames, graph_.chain("BOU_1"), 1});
    }
    NodeId start_ = 0, beam_ = 0, got_ = 0, out_ = 0;
};

TEST_F(QuitAnalysisTest, AQuitWhoseContinueCanNeverHoldTheChainsEndLosesProgress) {
    // The flag without the handle: the stick refuses, and the way on needs the handle.
    NodeId resumed = node(5, 2), pit = node(6, 2);
    edge(resumed, pit);
    edge(pit, resumed);
    quit_from_beam(stored({{"KEY_BOU", 1}}, resumed), 30);
    Proof proof = prove(graph_);
    ASSERT_EQ(proof.chains.size(), 1u);
    EXPECT_EQ(proof.chains[0].quits, 1u);
    EXPECT_EQ(proof.chains[0].lost, 1u);
    ASSERT_TRUE(proof.chains[0].first_lost);
    const Route& route = *proof.chains[0].first_lost;
    EXPECT_EQ(route.end, resumed);
    ASSERT_EQ(route.steps.size(), 2u);
    EXPECT_TRUE(route.steps[1].restart);
    EXPECT_EQ(route.steps[1].quit, 0u);
    EXPECT_EQ(proof.dead_ends_after_restart, 2u) << "the quit's continue is counted among restarts";
}

TEST_F(QuitAnalysisTest, AQuitWhoseContinueCanStillEndTheChainLosesNothing) {
    // The continue hands the handle over; a longer way round still escapes.
    NodeId resumed = node(5, 2), handed = node(7, 1);
    edge(resumed, handed);
    edge(handed, out_, 5);
    quit_from_beam(stored({{"KEY_BOU", 1}}, resumed));
    Proof proof = prove(graph_);
    ASSERT_EQ(proof.chains.size(), 1u);
    EXPECT_EQ(proof.chains[0].quits, 1u);
    EXPECT_EQ(proof.chains[0].lost, 0u);
    EXPECT_FALSE(proof.first_dead_end_restarted);
}

TEST_F(QuitAnalysisTest, AQuitThatEscapesButNeverHoldsTheChainsEndStillLosesProgress) {
    // The end can be reached, but the handle is gone for good.
    NodeId resumed = node(5, 2), other_way_out = node(8, 2);
    edge(resumed, other_way_out, 3);
    graph_[other_way_out].goal = true;
    quit_from_beam(stored({{"KEY_BOU", 1}}, resumed));
    EXPECT_EQ(prove(graph_).chains[0].lost, 1u);
}

TEST_F(QuitAnalysisTest, AQuitToAProgressNeverContinuedFromIsLeftUnchecked) {
    std::uint32_t never = graph_.store_class({{"KEY_BOU", 1}}, kNoNode);
    quit_from_beam(never);
    Proof proof = prove(graph_);
    EXPECT_EQ(proof.chains[0].unchecked, 1u);
    EXPECT_EQ(proof.chains[0].lost, 0u);
}

}  // namespace
}  // namespace yashiki::solver
