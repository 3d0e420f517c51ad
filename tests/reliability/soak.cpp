// The soak's loop: a step of the monkey, the frames it runs, the checks after
// each, and the checks around a restart.
#include "reliability/soak.h"

#include <algorithm>
#include <sstream>

#include "shell/save_keys.h"

namespace yashiki::reliability {

namespace {

// The steps a failure report shows before the one that failed.
constexpr std::size_t kTraceSteps = 16;
// Of the restarts, the share that come back to another game part-way through.
constexpr double kOtherSave = 0.25;

bool binds(const SceneObject& control, std::string_view type, std::string_view handler) {
    const auto& on_tap = control.button()->on_tap;
    return std::any_of(on_tap.begin(), on_tap.end(), [&](const HandlerBinding& b) {
        return b.component->type().name == type && b.handler->name == handler;
    });
}

bool only_a_new_game(const StoreValues& store) {
    return store.size() == 1 && store.begin()->first == save_keys::kDate2 &&
           store.begin()->second == 1;
}

}  // namespace

std::string SoakFigures::summary() const {
    std::ostringstream text;
    text << frames << " frames, " << taps << " taps, " << restarts << " restarts ("
         << restarts_mid_chain << " mid-chain), " << views.size() << " views visited, " << new_games
         << " new games, " << other_saves << " other saves, " << game_scene_loads
         << " game scene loads";
    return text.str();
}

Soak::Soak(std::uint32_t seed, SessionOptions options, StoreValues saved)
    : seed_(seed),
      saved_(std::move(saved)),
      session_(std::move(options),
               Backends{sound_, browser_, ads_,
                        [this](std::string_view w) { warnings_ += std::string(w) + '\n'; }}),
      monkey_(seed, {}),
      random_(seed + 1) {}

std::string Soak::run(std::uint64_t frames) {
    if (auto error = session_.start()) return "the game did not start: " + *error;
    const std::string problem = saved_.empty() ? bind() : leave_saved();
    if (!problem.empty()) return failure(problem);
    last_store_ = session_.store().values();
    while (figures_.frames < frames) {
        const MonkeyStep next = monkey_.next(session_.game());
        trace_.push_back("step " + std::to_string(steps_) + ", frame " +
                         std::to_string(figures_.frames) + ": " + next.describe());
        if (trace_.size() > kTraceSteps) trace_.pop_front();
        if (auto problem = step(next); !problem.empty()) return failure(problem);
        ++steps_;
    }
    figures_.store = session_.store().values();
    return {};
}

std::string Soak::step(const MonkeyStep& step) {
    switch (step.kind) {
        case MonkeyStep::Kind::Tap:
            return tap(step);
        case MonkeyStep::Kind::Restart:
            return restart();
        case MonkeyStep::Kind::Wait:
            break;
    }
    for (int n = 0; n < step.frames; ++n)
        if (auto problem = frame(step.frame_seconds, {}); !problem.empty()) return problem;
    return {};
}

std::string Soak::tap(const MonkeyStep& step) {
    Game& game = session_.game();
    TapEffects effects;
    if (const SceneObject* control = game.control_at(step.point)) {
        effects.new_game = binds(*control, "TitleManager", "PushNewGame") ||
                           binds(*control, "TitleManager", "NewGameCheck_Yes");
        effects.reset =
            binds(*control, "MoveManager", "All") || binds(*control, "ItemManager", "All");
    }
    ++figures_.taps;
    game.tap(step.point);
    return frame(Monkey::kFrame, effects);
}

std::string Soak::frame(double seconds, TapEffects effects) {
    Game& game = session_.game();
    const Scene* before = &game.scene();
    game.tick(seconds);
    ++figures_.frames;
    // A new scene is made before the old one goes, so a load always changes the address.
    const bool scene_loaded = &game.scene() != before;
    if (scene_loaded) {
        if (auto problem = bind(); !problem.empty()) return problem;
    }
    if (session_.store().has_uncommitted()) return "the frame ended with changes not committed";
    std::string problem =
        reader_ ? check_game_frame(scene_loaded, effects) : check_title_frame(effects);
    if (!problem.empty()) return problem;
    if (session_.store().values() != last_store_) last_store_ = session_.store().values();
    return {};
}

std::string Soak::check_game_frame(bool scene_loaded, TapEffects effects) {
    const FrameState state = reader_->read();
    figures_.views.insert(state.wall);
    const StoreValues& store = session_.store().values();
    for (const std::string& problem :
         {check_flags(state.fields), check_ranges(state),
          scene_loaded ? check_resumed(store, state.fields)
                       : check_store_holds(store, state.fields),
          effects.reset ? std::string() : check_kept(kept_, state.fields)}) {
        if (!problem.empty()) return problem;
    }
    figures_.game_scene_loads += scene_loaded ? 1 : 0;
    kept_ = state.fields;
    return {};
}

// Only a new game writes to the store outside the game scene: it leaves
// "KEY_DATE2" = 1 alone, and the next game starts from nothing.
std::string Soak::check_title_frame(TapEffects effects) {
    const StoreValues& store = session_.store().values();
    if (store == last_store_) return {};
    if (!effects.new_game || !only_a_new_game(store))
        return "the title scene changed the store to " + std::to_string(store.size()) + " keys";
    ++figures_.new_games;
    kept_ = Progress{};
    return {};
}

// Every frame has committed, so the store a restart reopens must hold
// exactly what the last frame left: a kill loses nothing committed. Now and
// then the restart comes back to another game part-way through instead, so
// that play reaches deep into the house after new games too.
std::string Soak::restart() {
    ++figures_.restarts;
    figures_.restarts_mid_chain += chain_pending(session_.game()) ? 1 : 0;
    if (std::bernoulli_distribution(kOtherSave)(random_)) {
        ++figures_.other_saves;
        saved_ = part_way_save(static_cast<std::uint32_t>(random_()));
        return leave_saved();
    }
    const StoreValues committed = session_.store().values();
    if (auto error = session_.restart()) return "the game did not start again: " + *error;
    if (session_.store().values() != committed)
        return "the restarted store differs from what was committed";
    last_store_ = committed;
    return bind();
}

// Replaces what the store holds by the saved values, committed as a run
// would leave them, then starts again so that the title sees them.
std::string Soak::leave_saved() {
    SaveStore& store = session_.store();
    store.delete_all();
    for (const auto& [key, value] : saved_)
        store.set(key, value);
    store.commit();
    if (auto error = session_.restart()) return "the game did not start again: " + *error;
    if (session_.store().values() != saved_) return "the store did not keep the saved values";
    last_store_ = saved_;
    kept_ = stored_progress(saved_);
    return bind();
}

std::string Soak::bind() {
    reader_.reset();
    if (!session_.game().find_object("MoveManager")) return {};
    auto reader = ProgressReader::bind(session_.game());
    if (!reader) return reader.error();
    reader_ = std::move(*reader);
    return {};
}

std::string Soak::failure(const std::string& what) const {
    std::ostringstream text;
    text << "seed " << seed_ << ", step " << steps_ << ", frame " << figures_.frames << ": " << what
         << "\nreplay with YASHIKI_MONKEY_SEED=" << seed_
         << " YASHIKI_MONKEY_FRAMES=" << figures_.frames << "\nthe last steps:\n";
    for (const std::string& line : trace_)
        text << "  " << line << '\n';
    return text.str();
}

}  // namespace yashiki::reliability
