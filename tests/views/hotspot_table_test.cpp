// Every hotspot handler of the real game scene against its rows of the hotspot
// table: each state the rows' guards can tell apart, the view entered, the
// sound, the layout at once, later or not at all, and the handler's own step;
// then the groups of hotspots that close for good, and the views the table
// and the locks reach between them.
#include "views/hotspot_table.h"

#include <set>
#include <string>
#include <vector>

#include "views/fade_sequence.h"
#include "views/game_scene_fixture.h"
#include "views/lock_table.h"
#include "views/table_state.h"

namespace yashiki::testing {
namespace {

// A stage position used as a marker: a stage still here after a tap has not been laid out. It
// works only as long as no view's own cell is at this point.
constexpr Vec3 kAway{1, 2, 3};

// The tests share one scene across many taps, so prepare sets up a state, check_tap taps and
// compares, and expect_step must run before expect_layout, because the latter may run frames and
// let the row's step move on.
class Hotspots : public GameSceneTest {
  protected:
    // Stands in the hotspot's view with the stage moved away and the fields at `values`.
    void prepare(std::string_view handler, const std::vector<FieldValues>& fields,
                 const std::vector<int>& values) {
        // Steps scheduled by the previous tap run out before the flags are reset; otherwise one of
        // them could write a flag again in the middle of the next check.
        settle();
        // expect_step compares these flags with absolute values, so a 1 left by an earlier tap
        // would count as the work of this one. The state's own field values are written later and
        // win over these resets.
        mm().NoBack_In = 0;
        mm().NoBack2_In = 0;
        mm().Back2_In = 0;
        mm().sakura_In = 0;
        // Entering a view frames it, so the stage can be moved away only afterwards.
        enter(hotspot_view(handler));
        mm().move->set_position(kAway);
        // fields and values run in parallel, one value per field. Two empty lists leave only the
        // resets and the entered view.
        for (std::size_t f = 0; f < fields.size(); ++f)
            field_of(fields[f].field, mm(), items()) = values[f];
    }

    // The view name is read at the time of the call, so after a tap this is the cell of the view
    // just entered. The name must belong to a known view, since the result of find_view is
    // dereferenced unchecked.
    Vec3 cell() { return stage_position(*find_view(wall())); }

    void expect_layout(Layout layout, const std::string& where) {
        double tapped = game().time();
        // Only a layout at once has moved the stage by now; a delayed one and a row without any
        // layout must both still show kAway.
        EXPECT_EQ(stage(), layout == Layout::AtOnce ? cell() : kAway) << where;
        if (layout != Layout::Delayed) return;
        // The delay is pinned from both sides: one frame short of kLayoutDelay the stage has not
        // moved, and at kLayoutDelay it has.
        run_until(tapped, kLayoutDelay - kFrame);
        EXPECT_EQ(stage(), kAway) << where;
        run_until(tapped, kLayoutDelay);
        EXPECT_EQ(stage(), cell()) << where;
    }

    // What a row's own step leaves right after the tap; a row without one leaves nothing.
    void expect_step(HotspotStep step, const std::string& where) {
        using S = HotspotStep;
        // Each line tests presence and absence together. Fade and Attic both raise NoBack2_In and
        // only Attic also raises Back2_In, so a step that ran in place of another shows up.
        EXPECT_EQ(mm().NoBack2_In, step == S::Fade || step == S::Attic ? 1 : 0) << where;
        EXPECT_EQ(mm().Back2_In, step == S::Attic ? 1 : 0) << where;
        EXPECT_EQ(mm().NoBack_In, step == S::BlossomStart || step == S::KeyStart ? 1 : 0) << where;
        EXPECT_EQ(pending("CLEAR_Display"), step == S::DoorStep ? 1u : 0u) << where;
        EXPECT_EQ(pending("SAKURA1"), step == S::BlossomStart ? 1u : 0u) << where;
        EXPECT_EQ(pending("Kagiopen"), step == S::KeyStart ? 1u : 0u) << where;
    }

    // Taps the handler in one state and checks what the expected row, or no row, does.
    void check_tap(std::string_view handler, const HotspotRow* row, const std::string& where) {
        // A copy is taken because the handler may change the view name, and a null row or a row
        // with kStay expects the old name afterwards.
        std::string before = wall();
        Clip sound = row == nullptr ? kSilent : row->sound;
        long played = plays();
        // Play counters keep growing over the scene's taps, so only the difference across this tap
        // is compared.
        long clip_played = sound == kSilent ? 0 : times_played(mm().*sound);
        call(handler);
        std::string_view view = row == nullptr || row->view == kStay ? before : row->view;
        EXPECT_EQ(wall(), view) << where;
        // The total count rules out an extra sound; the clip's own count below shows that the one
        // sound played was the right one.
        EXPECT_EQ(plays() - played, sound == kSilent ? 0 : 1) << where;
        if (sound != kSilent) {
            EXPECT_EQ(times_played(mm().*sound) - clip_played, 1) << where;
        }
        // With no matching row the tap has no step, no sound and no new view, but the current view
        // is still framed at once.
        expect_step(row == nullptr ? HotspotStep::None : row->step, where);
        expect_layout(row == nullptr ? Layout::AtOnce : row->layout, where);
    }
};

// Names the failing state in messages: a handler with values 0 and 1 gives its name followed by "
// 0 1", in the order of the fields.
std::string describe(std::string_view handler, const std::vector<int>& values) {
    std::string text(handler);
    for (int v : values)
        text += ' ' + std::to_string(v);
    return text;
}

// The expected row is worked out here from the guards alone, then the real handler is tapped in
// the same state. The rows of one handler lie together in the table, and their order decides which
// one wins.
TEST_F(Hotspots, EveryHandlerTakesTheFirstRowWhoseGuardHoldsInEveryState) {
    std::size_t taps = 0;
    for (std::size_t first : kHotspotFirstRows) {
        std::span<const HotspotRow> rows = hotspot_rows_from(first);
        std::string_view handler = rows[0].handler;
        std::vector<Guard> guards;
        for (const HotspotRow& r : rows)
            guards.push_back(r.guard);
        // Only the fields that the handler's guards read are varied, so the number of states stays
        // small while each guard can still be told apart.
        std::vector<FieldValues> fields = fields_read(guards);
        std::set<const HotspotRow*> taken;
        for (const std::vector<int>& values : assignments(fields)) {
            const HotspotRow* row = nullptr;
            // The loop runs through all rows, but the null test keeps the first match, so later
            // rows whose guards also hold are ignored.
            for (const HotspotRow& r : rows)
                if (row == nullptr && guard_holds(r.guard, fields, values)) row = &r;
            prepare(handler, fields, values);
            check_tap(handler, row, describe(handler, values));
            if (row != nullptr) taken.insert(row);
            ++taps;
        }
        // Each row must have won at least one state. If the second of three rows held only where
        // the first already does, taken would have 2 entries against 3 rows.
        EXPECT_EQ(taken.size(), rows.size()) << handler << " has a row that no state reaches";
    }
    // Keeps the test from passing on next to nothing: an empty or badly shortened list of states
    // would end below two taps per row.
    EXPECT_GT(taps, 2 * kHotspotRows.size());
}

// One state and the hotspots it shuts. The state lives in one of the two managers, so one of the
// member pointers is set and the other is null.
struct Closure {
    const char* state;
    int MoveManager::*move_flag;
    int ItemManager::*item_flag;
    std::set<std::string_view> closed;
    // Hotspots that read the same state for another purpose than closing.
    std::set<std::string_view> also_read_by;
};

// Taps every handler once with the state at 0 and once at 1 and compares where the two taps lead.
// Handlers listed as closed must lose their effect; the others must lead to the same result both
// times.
TEST_F(Hotspots, ThreeGroupsCloseForGoodAndNoOtherHotspotNotices) {
    const Closure closures[] = {
        {"t6open",
         &MoveManager::t6open,
         nullptr,
         {"AWaisu", "AKakure", "AIsipass", "AAATyotin1", "AAATyotin2", "AAA3x3"},
         {}},
        {"key2_In",
         nullptr,
         &ItemManager::key2_In,
         {"AWaisu2", "AGetahiki", "AAKakeziku2", "AAHurin", "AAAHint", "AZabutonpass"},
         {"AAAOnsen", "AAAKagiopen"}},
        {"haveItem14", nullptr, &ItemManager::haveItem14, {"AAAUe"}, {}},
    };
    for (const Closure& c : closures) {
        for (std::size_t first : kHotspotFirstRows) {
            std::string_view handler = kHotspotRows[first].handler;
            std::string views[2];
            for (int state : {0, 1}) {
                prepare(handler, {}, {});
                // The state is set after prepare, which runs frames and enters the view, so
                // nothing in the setup can act on it.
                if (c.move_flag != nullptr) mm().*c.move_flag = state;
                if (c.item_flag != nullptr) items().*c.item_flag = state;
                std::string before = wall();
                call(handler);
                // A tap that leads nowhere is stored as a fixed word, so the two results can be
                // compared without regard to the view the tap started from.
                views[state] = wall() == before ? "unchanged" : wall();
                // Both fields go back to 0 before the next tap, so a closed state does not carry
                // over to another handler. A closure on a different MoveManager flag would need
                // its own reset here.
                if (c.item_flag != nullptr) items().*c.item_flag = 0;
                mm().t6open = 0;
            }
            // For these handlers the view may differ between the two states without the hotspot
            // being closed, so neither expectation below fits them.
            if (c.also_read_by.count(handler) != 0) continue;
            if (c.closed.count(handler) != 0) {
                EXPECT_NE(views[0], "unchanged")
                    << handler << " is open while " << c.state << " is 0";
                EXPECT_EQ(views[1], "unchanged")
                    << handler << " closes once " << c.state << " is 1";
            } else {
                EXPECT_EQ(views[0], views[1]) << handler << " does not read " << c.state;
            }
        }
    }
}

// Comparing the sets for equality works both ways: a view that nothing leads to fails, and so does
// a row that names a view missing from kViews.
TEST(HotspotTable, TheHotspotsAndLocksReachEveryView) {
    std::set<std::string_view> reached{"MAE", "USIRO"};  // the start and the door step
    for (const HotspotRow& row : kHotspotRows)
        if (row.view != kStay) reached.insert(row.view);
    // Locks opened by a chain name no view of their own; the views behind them come in through the
    // fade switches below.
    for (const LockRow& lock : kLocks)
        if (lock.opened != kByChain) reached.insert(lock.opened);
    for (const FadeSwitch& fade : kFadeSwitches)
        reached.insert(fade.to);
    std::set<std::string_view> views;
    for (const ViewRow& view : kViews)
        views.insert(view.name);
    EXPECT_EQ(reached, views);
}

TEST(HotspotTable, HotspotsLieInTheParentOfWhatTheyEnterButForTheirOwnPlaces) {
    const HotspotPlace cases[] = {
        {"ATake", "MAE"},           {"AKuro", "USIRO"},           {"ADangopassup", "DANGOPASS"},
        {"AAAOnsen", "GENKAN"},     {"AAAYaneura", "GENKAN"},     {"AKakureopen", "KAKURE"},
        {"AAYukaopen", "YUKA"},     {"AASandan2Kagi", "SANDAN2"}, {"AAMakimonoE", "MAKIMONO"},
        {"AAAKagiopen", "KAGIANA"}, {"AAOnsenup2", "ONSEN"},      {"AJubako1", "JUBAKO"},
        {"AATourou3", "OKEHIKI"},
    };
    for (const HotspotPlace& c : cases)
        EXPECT_EQ(hotspot_view(c.handler), c.view) << c.handler;
    // An unknown handler gives an empty name, not a default view.
    EXPECT_EQ(hotspot_view("NoSuchHotspot"), "");
}

}  // namespace
}  // namespace yashiki::testing
