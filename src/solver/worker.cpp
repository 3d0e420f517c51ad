// A worker's loop: try, walk, replay, continue; and the set-up of new states.
#include "solver/worker.h"

#include <algorithm>

#include "solver/layings.h"
#include "solver/toys.h"

namespace yashiki::solver {

namespace {

// A line on the standard error every so many states, for long runs.
constexpr NodeId kProgressEvery = 100'000;

}  // namespace

Worker::Worker(Explorer& explorer)
    : explorer_(explorer), graph_(explorer.graph_), live_(explorer.options_.assets) {
    // A state met before settled when it was first met. Its node is kept for
    // the arrival that follows the settle.
    live_.know_settled([this](const StateKey& key) {
        ReadLock lock(explorer_.mutex_);
        auto id = graph_.find(key);
        if (id) last_found_ = {key, *id};
        return id && !graph_[*id].stuck;
    });
}

std::optional<std::string> Worker::begin() {
    if (auto error = live_.new_game()) return error;
    ++stats_.replays;
    at_ = arrive();
    note_lost();
    return std::nullopt;
}

void Worker::run() {
    while (true) {
        if (at_ != kNoNode && try_next_action()) continue;
        if (at_ != kNoNode && walk_to_open()) continue;
        Explorer::Job job;
        {
            Lock lock(explorer_.mutex_);
            job = explorer_.next_job(lock);
        }
        if (job.kind == Explorer::Job::Kind::Finish || !do_job(job)) return;
    }
}

bool Worker::do_job(const Explorer::Job& job) {
    auto error = job.kind == Explorer::Job::Kind::Replay ? go_to_open(job.node)
                                                         : continue_class(job.store_class);
    if (!error) return true;
    Lock lock(explorer_.mutex_);
    if (!explorer_.error_) explorer_.error_ = error;
    explorer_.wake();
    return false;
}

// The graph's actions, copied as they come: a worker looks one up at every step.
const Action& Worker::action(ActionId id) {
    if (id >= actions_.size()) {
        ReadLock lock(explorer_.mutex_);
        for (ActionId a = static_cast<ActionId>(actions_.size()); a < graph_.action_count(); ++a)
            actions_.push_back(graph_.action(a));
    }
    return actions_[id];
}

std::vector<TapRecord> Worker::run_action(ActionId id) {
    std::vector<TapRecord> taps = apply(live_, action(id));
    ++stats_.actions;
    stats_.taps += taps.size();
    for (const TapRecord& t : taps)
        stats_.frames += static_cast<std::uint64_t>(t.step.frames);
    return taps;
}

void Worker::note_lost() {
    if (lost_) at_ = kNoNode;
    lost_ = false;
}

bool Worker::try_next_action() {
    NodeId from = at_;
    ActionId action = 0;
    {
        Lock lock(explorer_.mutex_);
        if (explorer_.capped_ || graph_[from].untried.empty()) return false;
        action = graph_.take_untried(from);
    }
    // Each action is tried once from each state: the one time its chains' frames are quit at.
    live_.watch_quits(true);
    std::vector<TapRecord> taps = run_action(action);
    live_.watch_quits(false);
    NodeId to = arrive(from, action, static_cast<int>(taps.size()));
    at_ = to;
    note_quits(from, action, to, taps);
    note_lost();
    return true;
}

// What a quit after each frame of the action's chains leaves becomes a stored
// progress to continue from, as any other; one that is neither where the
// action began nor where it led is kept for the proof to check.
void Worker::note_quits(NodeId from, ActionId action, NodeId to,
                        const std::vector<TapRecord>& taps) {
    struct Left {
        std::string_view chain;
        std::uint16_t tap;
        const QuitPoint* quit;
        StateKey key;
    };
    std::vector<Left> left;
    for (std::size_t t = 0; t < taps.size(); ++t) {
        const Step& step = taps[t].step;
        if (step.chain.empty()) continue;
        auto runs = stats_.chains.find(step.chain);
        if (runs == stats_.chains.end())
            runs = stats_.chains.emplace(step.chain, ChainRuns{}).first;
        ++runs->second.runs;
        runs->second.frames += static_cast<std::uint64_t>(step.frames);
        for (const QuitPoint& quit : step.quits)
            left.push_back(
                {step.chain, static_cast<std::uint16_t>(t), &quit, store_key(quit.values)});
    }
    if (left.empty()) return;
    Lock lock(explorer_.mutex_);
    const std::uint32_t began = graph_[from].store_class;
    const std::uint32_t led = graph_[to].store_class;
    const std::size_t known = graph_.classes().size();
    for (const Left& l : left) {
        std::uint32_t progress = graph_.store_class(l.key, l.quit->values, kNoNode);
        if (progress == began && progress == led) continue;
        graph_.add_quit({from, to, action, progress, static_cast<std::uint32_t>(l.quit->frames),
                         graph_.chain(l.chain), l.tap});
    }
    if (graph_.classes().size() != known) explorer_.wake();
}

// The live state as a node, reached from `from` by the action if there is
// one. A new state is looked at before the lock is taken, and set up under
// the same lock that makes its node.
NodeId Worker::arrive(NodeId from, ActionId action, int taps,
                      std::optional<std::uint32_t> continued) {
    StateKey key = live_.key();
    std::optional<NodeId> known;
    if (last_found_ && last_found_->first == key) known = last_found_->second;
    if (!known) {
        ReadLock lock(explorer_.mutex_);
        known = graph_.find(key);
    }
    if (known && (from == kNoNode || *known == from)) return *known;
    std::optional<NewState> fresh;
    if (!known) fresh = look_around();
    bool made = false;
    bool check_trips = false;
    NodeId id = kNoNode;
    {
        Lock lock(explorer_.mutex_);
        id = graph_.intern(key, made);
        if (from != kNoNode) graph_.add_edge(from, action, id, taps);
        if (made) check_trips = set_up(id, *fresh);
        // Under the same lock that makes it, or another worker handed it as
        // work would find no way to it.
        if (continued) mark_continued(id, *continued);
        if (made && id % kProgressEvery == 0) explorer_.progress();
        if (graph_.size() >= explorer_.options_.max_states && !explorer_.capped_) {
            explorer_.capped_ = true;
            explorer_.wake();
        }
    }
    if (made && fresh->aside) ++stats_.laid_aside;
    if (made && fresh->checked) check(id, key, check_trips);
    return id;
}

// A state with an item laid aside has only the taps on the boards' spots,
// which take items back.
Worker::NewState Worker::look_around() {
    NewState state;
    state.values = live_.session().store().values();
    state.goal = at_end_screen(live_.game());
    state.stuck = !live_.in_game_scene() || !live_.settled();
    state.aside = !laid_in_order(boards_of(live_.game()));
    state.checked = !state.goal && !state.stuck && !state.aside;
    if (!state.goal && !state.stuck) state.actions = available_actions(live_.game());
    if (state.aside)
        std::erase_if(state.actions, [&](const Action& a) {
            const SceneObject* control = control_of(live_.game(), a.control);
            return a.kind != Action::Kind::Tap || a.slot != 0 || !is_placement(*control);
        });
    state.view = view_name(live_.game());
    return state;
}

// Under the lock: whether the round trips of its stored progress and view are
// still to be checked.
bool Worker::set_up(NodeId id, const NewState& state) {
    Node& node = graph_[id];
    node.store_class = graph_.store_class(state.values, id);
    node.goal = state.goal;
    node.stuck = state.stuck;
    std::vector<ActionId> untried;
    for (auto it = state.actions.rbegin(); it != state.actions.rend(); ++it)
        untried.push_back(graph_.intern(*it));
    if (!untried.empty()) explorer_.open_.push_back(id);
    graph_.set_untried(id, std::move(untried));
    explorer_.wake();
    return state.checked &&
           explorer_.round_trips_checked_.emplace(node.store_class, state.view).second;
}

// The checks of what the actions leave out, at a new state.
void Worker::check(NodeId id, const StateKey& key, bool check_trips) {
    if (check_trips) {
        ++stats_.round_trip_checks;
        for (const RoundTrip& trip : round_trips())
            check_round_trip(key, trip, id);
    }
    check_toys(id, key);
}

// Opening and closing a panel must leave the state as it was.
void Worker::check_round_trip(const StateKey& key, const RoundTrip& trip, NodeId id) {
    if (lost_ || !tap_handler(live_, trip.type, trip.open)) return;
    bool closed = tap_handler(live_, trip.type, trip.close).has_value();
    if (closed && live_.key() == key) return;
    stats_.round_trip_changes.push_back(id);
    lost_ = true;
}

// Steps out of the live state by Back, then in again by a known edge that
// leads to it. The key outside, if Back could be tapped; `back_in` says
// whether the way in came back to this very state.
std::optional<StateKey> Worker::step_out_and_in(NodeId id, const StateKey& key, bool& back_in) {
    back_in = false;
    if (!tap_handler(live_, "MoveManager", "PushButtonBack")) return std::nullopt;
    StateKey outside = live_.key();
    std::optional<ActionId> way_in;
    {
        ReadLock lock(explorer_.mutex_);
        if (auto out = graph_.find(outside))
            for (const Edge& e : graph_[*out].edges)
                if (e.target == id) way_in = e.action;
    }
    if (!way_in) return outside;
    run_action(*way_in);
    back_in = live_.key() == key;
    return outside;
}

// The toys pressed in every way that writes a code: leaving the drawer must
// then lead where it leads without them.
void Worker::check_toys(NodeId id, const StateKey& key) {
    if (lost_ || !toys_reachable(live_.game())) return;
    bool back_in = false;
    std::optional<StateKey> outside = step_out_and_in(id, key, back_in);
    // Without a known way back in, the check waits for another state of the drawer.
    lost_ = outside.has_value() && !back_in;
    if (!back_in) return;
    ++stats_.toy_checks;
    for (std::size_t sequence = 0; sequence < toy_sequence_count() && !lost_; ++sequence) {
        press_toys(live_, sequence);
        std::optional<StateKey> after = step_out_and_in(id, key, back_in);
        if (after != outside) stats_.toy_changes.push_back(id);
        lost_ = !back_in || after != outside;
    }
}

// The edges from `from` to the nearest state with untried actions: among the
// states of its own stored progress while that has any, else close by. Far
// work is handed out instead; a long search here would hold up every worker.
std::vector<Edge> Worker::path_to_open(NodeId from) {
    const bool own_class = graph_.class_open(from);
    const std::size_t budget = own_class ? explorer_.options_.walk_budget : kNearBudget;
    return search(from, budget, own_class, kNoNode).value_or(std::vector<Edge>{});
}

// A shortest way by known edges from `from` to `target`, or to the nearest
// state with untried actions when there is no target; none when the budget
// runs out first. `own_class` keeps it to the stored progress of `from`.
std::optional<std::vector<Edge>> Worker::search(NodeId from, std::size_t budget, bool own_class,
                                                NodeId target) {
    const std::uint32_t store_class = graph_[from].store_class;
    seen_.resize(graph_.size(), 0);
    came_by_.resize(graph_.size());
    came_from_.resize(graph_.size(), kNoNode);
    ++stamp_;
    std::deque<NodeId> queue{from};
    seen_[from] = stamp_;
    for (std::size_t looked = 0; !queue.empty() && looked < budget; ++looked) {
        NodeId id = queue.front();
        queue.pop_front();
        if (target == kNoNode ? !graph_[id].untried.empty() : id == target) {
            std::vector<Edge> path;
            for (NodeId n = id; n != from; n = came_from_[n])
                path.push_back(came_by_[n]);
            std::reverse(path.begin(), path.end());
            return path;
        }
        for (const Edge& e : graph_[id].edges) {
            if (seen_[e.target] == stamp_ ||
                (own_class && graph_[e.target].store_class != store_class))
                continue;
            seen_[e.target] = stamp_;
            came_by_[e.target] = e;
            came_from_[e.target] = id;
            queue.push_back(e.target);
        }
    }
    return std::nullopt;
}

bool Worker::walk_to_open() {
    std::vector<Edge> path;
    {
        ReadLock lock(explorer_.mutex_);
        if (explorer_.capped_) return false;
        path = path_to_open(at_);
    }
    if (path.empty()) return false;
    ++stats_.walks;
    for (const Edge& edge : path)
        if (!walk(edge)) break;
    return true;
}

// Takes a known edge from the live state; false when it led elsewhere this time.
bool Worker::walk(const Edge& edge) {
    NodeId from = at_;
    run_action(edge.action);
    at_ = arrive();
    note_lost();
    if (at_ == edge.target) return true;
    if (at_ != kNoNode) {
        stats_.drifts.push_back(from);
        Lock lock(explorer_.mutex_);
        graph_.redirect(from, edge.action, at_);
    }
    return false;
}

std::optional<std::string> Worker::rebuild_root(NodeId root) {
    ++stats_.replays;
    if (root == 0) return live_.new_game();
    StoreValues values;
    {
        Lock lock(explorer_.mutex_);
        auto continued = graph_.continued_from(root);
        if (!continued) return "no new game or continue leads to state " + std::to_string(root);
        values = graph_.classes()[*continued].values;
    }
    return live_.continue_from(values);
}

// To work far from where the worker stands: by a continue from the stored
// progress of an open state deep in the game, when a known way leads from
// there to it or the continue is still to be made (it is explored after
// restarts in any case), else by replaying the way in. Each way costs one new
// game or continue, the dearest part of a step far away.
std::optional<std::string> Worker::go_to_open(NodeId target) {
    std::uint32_t store_class = 0;
    bool deep = false;
    bool continued = false;
    std::optional<std::vector<Edge>> from_root;
    {
        ReadLock lock(explorer_.mutex_);
        deep = graph_[target].depth >= kContinueDepth;
        store_class = graph_[target].store_class;
        NodeId root = graph_.classes()[store_class].root;
        continued = root != kNoNode;
        if (deep && continued)
            from_root = search(root, explorer_.options_.walk_budget, true, target);
    }
    if (!deep || (continued && !from_root)) return replay_to(target);
    if (auto error = continue_class(store_class)) return error;
    if (from_root) {
        for (const Edge& edge : *from_root)
            if (at_ == kNoNode || !walk(edge)) break;
        return std::nullopt;
    }
    bool near_work = false;
    if (at_ != kNoNode) {
        ReadLock lock(explorer_.mutex_);
        near_work = !graph_[at_].untried.empty() || !path_to_open(at_).empty();
    }
    return near_work ? std::nullopt : replay_to(target);
}

std::optional<std::string> Worker::replay_to(NodeId target) {
    std::vector<Edge> path;
    NodeId root = target;
    {
        Lock lock(explorer_.mutex_);
        for (; graph_[root].parent != kNoNode; root = graph_[root].parent)
            path.push_back({root, graph_[root].parent_action, 0});
    }
    std::reverse(path.begin(), path.end());
    // A continue that found no work near may have landed on the very root.
    if (at_ != root) {
        if (auto error = rebuild_root(root)) return error;
        at_ = arrive();
        note_lost();
        if (at_ != root) return "a new game or continue no longer leads to the same state";
    }
    for (const Edge& edge : path) {
        if (walk(edge)) continue;
        // The same taps from the start lead elsewhere now: what is left untried
        // there cannot be reached, and the proof does not cover it.
        if (at_ != kNoNode) {
            stats_.unreached.push_back(target);
            Lock lock(explorer_.mutex_);
            graph_.drop_untried(target);
        }
        break;
    }
    return std::nullopt;
}

// Under the lock: a continue from the progress led to the node.
void Worker::mark_continued(NodeId id, std::uint32_t progress) {
    graph_[id].restart_root = true;
    graph_.note_continue(id, progress);
    // Another worker may have continued from the same progress meanwhile.
    NodeId& root = graph_.classes()[progress].root;
    if (root == kNoNode) root = id;
}

std::optional<std::string> Worker::continue_class(std::size_t store_class) {
    StoreValues values;
    {
        Lock lock(explorer_.mutex_);
        values = graph_.classes()[store_class].values;
    }
    if (auto error = live_.continue_from(values)) return error;
    ++stats_.replays;
    const auto progress = static_cast<std::uint32_t>(store_class);
    at_ = arrive(kNoNode, 0, 0, progress);
    Lock lock(explorer_.mutex_);
    // A state known before is marked here.
    mark_continued(at_, progress);
    if (lost_) at_ = kNoNode;
    lost_ = false;
    return std::nullopt;
}

}  // namespace yashiki::solver
