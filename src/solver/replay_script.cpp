// Playing a route again and writing what it does as script lines.
#include "solver/replay_script.h"

#include <charconv>

#include "host/script_reach.h"
#include "inventory/item_manager.h"
#include "solver/explorer.h"
#include "solver/reach.h"
#include "views/move_manager.h"

namespace yashiki::solver {

namespace {

// to_chars without a precision writes the shortest text that reads back as the same float,
// whatever the locale: 0.1f becomes "0.1", not "0.100000001". So a replayed tap lands on exactly
// the same point. 32 characters hold any float.
std::string number(float value) {
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// Gathers the script's text in memory. It keeps a reference to the live game, which must outlive
// it, since tap_line asks that game how a press would reach a control.
class ScriptWriter {
  public:
    explicit ScriptWriter(LiveGame& live) : live_(live) {}

    void comment(const std::string& text) { out_ += "# " + text + "\n"; }
    void frames(int count) {
        // A count of zero or less writes no line, so callers can pass "frames - 1" for a step that
        // took a single frame.
        if (count > 0) out_ += "frames " + std::to_string(count) + "\n";
    }
    void tap(const TapRecord& tap) {
        out_ += tap_line(tap) + "\n";
        // The tap line itself plays one frame, so only the rest are waited for: a tap that settled
        // in 40 frames is followed by "frames 39".
        frames(tap.step.frames - 1);
    }
    // The tap and only the first `frames` frames of what it started.
    void tap_cut_short(const TapRecord& tap, int frames) {
        out_ += tap_line(tap) + "\n";
        // A cut after frame 1 leaves the tap line alone. The parameter hides the method of the
        // same name, hence `this->`.
        this->frames(frames - 1);
    }
    void line(const std::string& text) { out_ += text + "\n"; }
    std::string text() const { return out_; }

  private:
    // press when it would make this very tap; a tap is one frame either way.
    std::string tap_line(const TapRecord& tap) const {
        std::string at = "tap " + number(tap.point.x) + " " + number(tap.point.y);
        // A tap that met no control, or one without a button, has no handler to name and can only
        // be written by its coordinates.
        if (tap.control == nullptr || !tap.control->button()) return at;
        const HandlerBinding& first = tap.control->button()->on_tap.front();
        std::string ref =
            std::string(first.component->type().name) + "." + std::string(first.handler->name);
        script::World world{live_.game(), live_.session().registry()};
        // Several controls may be bound to the same handler, so the name alone is not enough:
        // press must find this control, and at exactly this point. The floats are compared
        // exactly; the slightest difference falls back to coordinates.
        auto reach = script::find_reach(world, ref);
        if (reach && reach->control == tap.control && reach->point &&
            reach->point->x == tap.point.x && reach->point->y == tap.point.y)
            return "press " + ref;
        return at + "  # " + tap.control->name() + " (" + describe_bindings(*tap.control) + ")";
    }

    LiveGame& live_;
    std::string out_;
};

// Writes the way from the title into the house, for a new game and after each restart alike. The
// live game must already have gone through it, since the waits and the handler pressed are read
// from what it recorded.
void write_opening(ScriptWriter& out, LiveGame& live, std::string_view what) {
    out.frames(live.title_wait().frames);
    out.line("press TitleManager." + std::string(live.opening_handler()));
    out.frames(live.opening().step.frames - 1);
    out.comment(std::string(what) + ": " + describe_state(live.game()));
}

std::string list(const std::vector<int>& numbers) {
    std::string text;
    for (int n : numbers)
        text += (text.empty() ? "" : " ") + std::to_string(n);
    return text.empty() ? "none" : text;
}

// What the route ends in, as the scripted host checks it.
void write_expectations(ScriptWriter& out, const Game& game) {
    auto* move = dynamic_cast<const MoveManager*>(game.find_component("MoveManager"));
    auto* items = dynamic_cast<const ItemManager*>(game.find_component("ItemManager"));
    // Without both managers in the scene there is nothing to check, and the script ends without
    // expectations.
    if (move == nullptr || items == nullptr) return;
    out.line("expect MoveManager.wallNo " + view_name(game));
    out.line("expect ItemManager.item_Flame_Set " + std::to_string(items->item_Flame_Set));
    // Written only when the object is shown, so a route that ends elsewhere in the house carries
    // no line about it.
    if (move->OPENURL_Gamen != nullptr && move->OPENURL_Gamen->shown_in_hierarchy())
        out.line("expect shown " + move->OPENURL_Gamen->name());
}

// The action up to the quit part-way through its chain, the restart, and the
// continue; the live game continues from what the quit left.
std::optional<std::string> write_quit(ScriptWriter& out, LiveGame& live, const Graph& graph,
                                      const Quit& quit) {
    // Described before apply, because the description reads the live game and the action changes
    // it.
    out.comment(describe(live.game(), graph.action(quit.action)) + ", quit after frame " +
                std::to_string(quit.frames) + " of the chain that starts with " +
                graph.chain_names()[quit.chain]);
    // The live game plays the whole action, even though the script stops part-way; continue_from
    // below then gives it the progress that the quit left.
    std::vector<TapRecord> taps = apply(live, graph.action(quit.action));
    // Also guards the index below: quit.tap counts from 0, so a quit at tap 2 needs at least three
    // taps.
    if (taps.size() <= quit.tap) return "the action no longer makes the tap that starts its chain";
    for (std::size_t t = 0; t < quit.tap; ++t)
        out.tap(taps[t]);
    out.tap_cut_short(taps[quit.tap], static_cast<int>(quit.frames));
    out.line("restart");
    // The stored values come from the graph, where the exploration filed the progress this quit
    // left under its class.
    if (auto error = live.continue_from(graph.classes()[quit.progress].values)) return error;
    write_opening(out, live, "continued");
    return std::nullopt;
}

}  // namespace

std::string describe_state(const Game& game) {
    auto* move = dynamic_cast<const MoveManager*>(game.find_component("MoveManager"));
    auto* items = dynamic_cast<const ItemManager*>(game.find_component("ItemManager"));
    if (move == nullptr || items == nullptr) return "scene " + game.scene().name();
    std::vector<int> locks, held;
    // kLockFlags holds pointers to MoveManager's members. Its index starts at 0 while locks are
    // numbered from 1, so index 3 is printed as lock 4.
    for (std::size_t lock = 0; lock < kLockFlags.size(); ++lock)
        if (move->*kLockFlags[lock] != 0) locks.push_back(static_cast<int>(lock) + 1);
    for (int item = 1; item <= ItemManager::kItems; ++item)
        if (items->item_state(item) != 0) held.push_back(item);
    return "view " + view_name(game) + ", slot " + std::to_string(items->item_Flame_Set) +
           " selected, locks open: " + list(locks) + ", items taken: " + list(held);
}

// Plays the route in a game of its own and writes each step as it goes. When a step cannot be
// played, the text written so far is returned with the error, without the closing expectations.
ReplayScript write_script(const Graph& graph, const Route& route,
                          const std::filesystem::path& assets, std::string_view heading) {
    LiveGame live(assets);
    ScriptWriter out(live);
    out.comment(std::string(heading));
    out.comment("yashiki --script FILE replays it from the title, with a new store.");
    ReplayScript script;
    if (auto error = live.new_game()) return {out.text(), error};
    write_opening(out, live, "a new game");
    for (const RouteStep& step : route.steps) {
        // A quit is looked for first, since it brings its own restart and continue; a plain
        // restart comes next, and anything else is an action.
        if (step.quit != kNoQuit) {
            if (auto error = write_quit(out, live, graph, graph.quits()[step.quit]))
                return {out.text(), error};
        } else if (step.restart) {
            out.line("restart");
            if (auto error = live.restart_and_continue()) return {out.text(), error};
            write_opening(out, live, "continued");
        } else {
            out.comment(describe(live.game(), graph.action(step.action)));
            for (const TapRecord& tap : apply(live, graph.action(step.action)))
                out.tap(tap);
        }
        // Checked after every kind of step. Only the first departure is kept, as later ones may
        // just follow from it, and the route is still played to its end.
        if (live.key() != graph[step.to].key && !script.problem)
            script.problem = "the route left its states at: " + describe_state(live.game());
    }
    out.comment("now: " + describe_state(live.game()));
    // Read from the live game, not from the graph, so the script expects what this replay really
    // showed.
    write_expectations(out, live.game());
    script.text = out.text();
    return script;
}

}  // namespace yashiki::solver
