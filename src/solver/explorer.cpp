// Starting the workers and handing out what they do when their own state is done.
#include "solver/explorer.h"

#include <iostream>
#include <memory>
#include <thread>

#include "solver/worker.h"
#include "views/move_manager.h"

namespace yashiki::solver {

bool at_end_screen(const Game& game) {
    auto* move = dynamic_cast<const MoveManager*>(game.find_component("MoveManager"));
    return move != nullptr && move->OPENURL_Gamen != nullptr &&
           move->OPENURL_Gamen->shown_in_hierarchy();
}

std::string view_name(const Game& game) {
    Component* move = game.find_component("MoveManager");
    if (move == nullptr) return {};
    return MoveManager::type_info().field("wallNo")->of<std::string>(*move);
}

void ExploreStats::add(const ExploreStats& other) {
    actions += other.actions;
    taps += other.taps;
    frames += other.frames;
    replays += other.replays;
    walks += other.walks;
    toy_checks += other.toy_checks;
    round_trip_checks += other.round_trip_checks;
    laid_aside += other.laid_aside;
    for (const auto& [name, runs] : other.chains) {
        ChainRuns& mine = chains[name];
        mine.runs += runs.runs;
        mine.frames += runs.frames;
    }
    for (auto [mine, theirs] : {std::pair{&drifts, &other.drifts},
                                {&round_trip_changes, &other.round_trip_changes},
                                {&unreached, &other.unreached},
                                {&toy_changes, &other.toy_changes}})
        mine->insert(mine->end(), theirs->begin(), theirs->end());
}

std::optional<std::string> Explorer::run() {
    std::vector<std::unique_ptr<Worker>> workers;
    workers.push_back(std::make_unique<Worker>(*this));
    // The first game starts alone: the component tables are made on first use.
    if (auto error = workers.front()->begin()) return error;
    for (unsigned i = 1; i < std::max(1u, options_.workers); ++i)
        workers.push_back(std::make_unique<Worker>(*this));
    std::vector<std::jthread> threads;
    for (std::size_t i = 1; i < workers.size(); ++i)
        threads.emplace_back([&worker = *workers[i]] { worker.run(); });
    workers.front()->run();
    threads.clear();
    for (const auto& worker : workers)
        stats_.add(worker->stats());
    return error_;
}

void Explorer::progress() const {
    std::size_t open = 0;
    for (NodeId id : open_)
        open += !graph_[id].untried.empty();
    std::size_t continued = 0;
    for (const StoreClass& c : graph_.classes())
        continued += c.root != kNoNode;
    std::cerr << "yashiki-solve: " << graph_.size() << " states, " << graph_.classes().size()
              << " stored progresses (" << continued << " continued from), " << open
              << " states with untried actions\n";
}

bool Explorer::has_job() {
    while (!open_.empty() && graph_[open_.front()].untried.empty())
        open_.pop_front();
    // A progress continued from already, on the way to work deep in the game.
    while (continued_ < graph_.classes().size() && graph_.classes()[continued_].root != kNoNode)
        ++continued_;
    return !open_.empty() || continued_ < graph_.classes().size();
}

// Replays go to the oldest open state first, whose way in is short; it moves
// to the back so that another worker takes the next. Continues come last.
Explorer::Job Explorer::next_job(std::unique_lock<GraphLock>& lock) {
    ++idle_;
    while (!done_ && !capped_ && !error_ && !has_job()) {
        // Every worker waiting and nothing to hand out: nobody can make more.
        if (idle_ == std::max(1u, options_.workers)) {
            done_ = true;
            break;
        }
        changed_.wait(lock);
    }
    --idle_;
    if (done_ || capped_ || error_ || !has_job()) {
        changed_.notify_all();
        return {};
    }
    if (!open_.empty()) {
        NodeId id = open_.front();
        open_.pop_front();
        open_.push_back(id);
        return {Job::Kind::Replay, id, 0};
    }
    return {Job::Kind::Continue, kNoNode, continued_++};
}

}  // namespace yashiki::solver
