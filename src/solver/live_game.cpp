// Driving a session: the opening from the title, taps, settling, restarts.
#include "solver/live_game.h"

#include <algorithm>
#include <cmath>

#include "solver/reach.h"

namespace yashiki::solver {

namespace {

constexpr std::string_view kBlinkOn = "YUKUTI_1";
constexpr std::string_view kBlinkOff = "YUKUTI_2";
constexpr std::string_view kTitle = "TitleManager";
constexpr std::string_view kGameScene = "GameScene";
// One more frame must leave the key alone; a few tries are plenty.
constexpr int kStableTries = 8;

}  // namespace

bool is_background(const DelayedCalls::Call& call) {
    std::string_view name = call.handler->name;
    return name == kBlinkOn || name == kBlinkOff;
}

bool busy(const Game& game) {
    for (const DelayedCalls::Call& call : game.delayed_calls().pending())
        if (!is_background(call)) return true;
    return false;
}

std::string_view first_chain_step(const Game& game) {
    const DelayedCalls::Call* first = nullptr;
    for (const DelayedCalls::Call& call : game.delayed_calls().pending())
        if (!is_background(call) && (first == nullptr || call.order < first->order)) first = &call;
    return first == nullptr ? std::string_view{} : first->handler->name;
}

LiveGame::LiveGame(std::filesystem::path assets) : assets_(std::move(assets)) {}

LiveGame::~LiveGame() = default;

void LiveGame::frame() {
    game().tick(kFrameSeconds);
    note_quit(1);
}

// A quit between frames leaves what the last frame committed.
void LiveGame::note_quit(int frames) {
    if (!watched_) return;
    watched_->frames += frames;
    const StoreValues& values = session_->store().values();
    if (watched_->quits.empty() || watched_->quits.back().values != values)
        watched_->quits.push_back({watched_->frames, values});
}

// While the game only waits for its next delayed call, the frames before it
// run nothing but the same updates again, so they are taken as one longer
// frame that ends on the same frame of the 60 a second grid: the call fires
// when it would have. Never longer than the game's own catch-up limit.
int LiveGame::wait_frames() {
    const auto& pending = game().delayed_calls().pending();
    int frames = 1;
    if (!pending.empty()) {
        double ahead = (pending.begin()->due - game().time()) / kFrameSeconds;
        // A hair under, so that rounding can only make the jump shorter.
        frames = std::clamp(static_cast<int>(std::ceil(ahead - 1e-3)), 1, kMaxWaitFrames);
    }
    game().tick(frames * kFrameSeconds);
    note_quit(frames);
    return frames;
}

bool LiveGame::in_game_scene() const {
    return game().scene().name() == kGameScene;
}

// A state changes only in a frame, so a key holds until the next one.
StateKey LiveGame::key() {
    if (!keyer_ || !keyer_->made_for(game())) {
        keyer_ = std::make_unique<StateKeyer>(game());
        keyed_frame_.reset();
    }
    if (keyed_frame_ != game().frames()) {
        last_key_ = keyer_->key(game());
        keyed_frame_ = game().frames();
    }
    return last_key_;
}

Step LiveGame::settle() {
    Step step;
    settled_ = true;
    for (int tries = 0; tries < kStableTries; ++tries) {
        while (busy(game()) && step.frames < kSettleFrames)
            step.frames += wait_frames();
        StateKey before = key();
        if (known_ && known_(before)) return step;
        frame();
        ++step.frames;
        if (!busy(game()) && key() == before) return step;
    }
    step.settled = settled_ = false;
    return step;
}

Step LiveGame::tap(Point point) {
    game().tap(point);
    frame();
    std::string_view chain = first_chain_step(game());
    if (watch_quits_ && !chain.empty()) {
        watched_.emplace();
        note_quit(1);
    }
    Step rest = settle();
    Step step{rest.frames + 1, rest.settled, chain, {}};
    if (watched_) step.quits = std::move(watched_->quits);
    watched_.reset();
    return step;
}

std::optional<std::string> LiveGame::press_title(std::string_view handler) {
    title_wait_ = settle();
    auto control = HitTest(game()).find(kTitle, handler);
    if (!control) return "the title shows no reachable control for " + std::string(handler);
    // The title's objects go with it: only the handler pressed is kept.
    opening_ = {control->point, nullptr, tap(control->point)};
    opening_handler_ = handler;
    if (!in_game_scene())
        return "the title's " + std::string(handler) + " did not lead into " +
               std::string(kGameScene) + ": after " + std::to_string(opening_.step.frames) +
               " frames the game shows \"" + game().scene().name() + "\"" +
               (opening_.step.settled ? "" : ", still busy");
    return std::nullopt;
}

// The game started again on a store that holds exactly these values, as an
// install given them would start. The session lives on, so the assets it has
// looked up are not looked up again.
std::optional<std::string> LiveGame::reopen_with(const StoreValues& values) {
    keyer_.reset();
    keyed_frame_.reset();
    if (!session_) {
        SessionOptions options;
        options.assets = assets_;
        options.keep_scene_files = true;
        session_ = std::make_unique<Session>(options, Backends{sound_, browser_, ads_, nullptr});
        if (auto error = session_->start()) return error;
    }
    SaveStore& store = session_->store();
    store.delete_all();
    for (const auto& [key, value] : values)
        store.set(key, value);
    store.commit();
    return session_->restart();
}

std::optional<std::string> LiveGame::new_game() {
    if (auto error = reopen_with({})) return error;
    return press_title("PushNewGame");
}

std::optional<std::string> LiveGame::restart_and_continue() {
    keyer_.reset();
    keyed_frame_.reset();
    if (auto error = session_->restart()) return error;
    return press_title("PushLoadGame");
}

std::optional<std::string> LiveGame::continue_from(const StoreValues& values) {
    if (auto error = reopen_with(values)) return error;
    return press_title("PushLoadGame");
}

}  // namespace yashiki::solver
