// The solver keeps one selection for all held items: every step ends on the
// lowest held slot's, and only controls that read the selection are tried
// under the others.
#include "solver/selection.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "inventory/item_manager.h"
#include "solver/actions.h"

namespace yashiki::solver {
namespace {

// A new game with three items in hand, settled so that their slots show them.
void start_holding_three(LiveGame& live) {
    ASSERT_FALSE(live.new_game().has_value());
    auto* items = dynamic_cast<ItemManager*>(live.game().find_component("ItemManager"));
    // Sets the flags directly instead of playing up to the items; the slots follow once the game
    // has settled.
    items->haveItem1 = items->haveItem2 = items->haveItem3 = 1;
    live.settle();
}

class SelectionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        start_holding_three(live_);
        // Slots are in rising order: the tests use front() as the lowest and back() as the
        // highest.
        held_ = held_slots(live_.game(), HitTest(live_.game()));
        // With fewer than two held slots, front() and back() would be the same and the tests would
        // compare nothing.
        ASSERT_GE(held_.size(), 2u);
    }

    const SceneObject* control(const Action& action) const {
        // An action stores a control's number, and this turns it into the object in the live
        // scene.
        return control_of(live_.game(), action.control);
    }

    LiveGame live_{YASHIKI_SOURCE_ASSETS_DIR};
    std::vector<int> held_;
};

TEST_F(SelectionTest, SelectingAnyHeldItemEndsOnTheLowestHeldSlot) {
    // 0 means that no slot is selected, the state of a new game before any tap on an item.
    EXPECT_EQ(selected_slot(live_.game()), 0);
    std::vector<Action> actions = available_actions(live_.game());
    // Finds the tap on the highest held slot by its handler's name: for slot 3 that is
    // PushItem3sentaku. It is offered here because nothing is selected yet.
    auto highest = std::find_if(actions.begin(), actions.end(), [&](const Action& a) {
        return a.kind == Action::Kind::Tap && is_slot_tap(*control(a)) &&
               control(a)->button()->on_tap.front().handler->name ==
                   "PushItem" + std::to_string(held_.back()) + "sentaku";
    });
    ASSERT_NE(highest, actions.end());
    apply(live_, *highest);
    // The tap selected the highest slot, yet the step ends on the lowest, so states that differ
    // only in the selection become one.
    EXPECT_EQ(selected_slot(live_.game()), held_.front());
}

TEST_F(SelectionTest, OnlyControlsReadingTheSelectionAreTriedUnderOtherItems) {
    ASSERT_TRUE(select_slot(live_, held_.front()));
    // The rules checked below are for a shared selection, so the test stops here if the game is
    // not in that state.
    ASSERT_TRUE(selection_shared(live_.game(), HitTest(live_.game())));
    std::vector<Action> actions = available_actions(live_.game());
    for (const Action& a : actions) {
        if (a.kind != Action::Kind::Tap) continue;
        // With the selection shared, switching slots is no longer an action of its own.
        EXPECT_FALSE(is_slot_tap(*control(a))) << describe(live_.game(), a);
        // A slot of 0 leaves the selection as it is; another number names the item to select for
        // this action. The lowest slot is already selected, so it must not turn up here.
        if (a.slot != 0) {
            EXPECT_TRUE(reads_selection(*control(a))) << describe(live_.game(), a);
            EXPECT_NE(a.slot, held_.front());
        }
    }
    // A step away keeps the item in hand, under the lowest slot.
    auto away = std::find_if(actions.begin(), actions.end(), [&](const Action& a) {
        // Only a control that ignores the selection will do, because the next lines use it with
        // another item selected.
        return a.kind == Action::Kind::Tap && !reads_selection(*control(a));
    });
    ASSERT_NE(away, actions.end());
    // Starts from the highest slot, so that ending on the lowest must be the work of apply().
    ASSERT_TRUE(select_slot(live_, held_.back()));
    apply(live_, *away);
    EXPECT_EQ(selected_slot(live_.game()), held_.front());
}

// What makes one selection stand for all: a control that does not read the
// selection leads to the same state whichever held item is selected.
TEST_F(SelectionTest, ControlsThatDoNotReadTheSelectionDoTheSameUnderAnyItem) {
    ASSERT_TRUE(select_slot(live_, held_.front()));
    // The key of the common starting state, which live_ must return to before each comparison.
    StateKey start = live_.key();
    int compared = 0;
    for (const Action& a : available_actions(live_.game())) {
        if (a.kind != Action::Kind::Tap || reads_selection(*control(a))) continue;
        LiveGame other(YASHIKI_SOURCE_ASSETS_DIR);
        start_holding_three(other);
        // The second game differs from live_ only in its selected slot, so a difference in the
        // final keys comes from the selection.
        ASSERT_TRUE(select_slot(other, held_.back()));
        apply(other, a);
        // The previous action moved live_ on, so it is started again and its key checked before
        // the same action is applied.
        start_holding_three(live_);
        ASSERT_TRUE(select_slot(live_, held_.front()));
        ASSERT_EQ(live_.key(), start);
        apply(live_, a);
        EXPECT_EQ(other.key(), live_.key()) << describe(live_.game(), a);
        ++compared;
    }
    // Without this the test would also pass if the loop had skipped every action.
    EXPECT_GT(compared, 3);
}

// Returns the first object, in scene order, with the handler among its tap bindings, at whatever
// position. Null means that no control is bound to it, and the caller checks for that.
const SceneObject* bound_to(const Game& game, std::string_view type, std::string_view handler) {
    for (const auto& object : game.scene().objects())
        if (object->button())
            for (const HandlerBinding& b : object->button()->on_tap)
                if (b.component->type().name == type && b.handler->name == handler)
                    return object.get();
    return nullptr;
}

TEST_F(SelectionTest, KnowsWhichHandlersReadTheSelection) {
    struct Case {
        std::string_view type, handler;
        bool reads;
    };
    // Near twins are listed on purpose: AAOnsenup2 reads the selection and AAOnsenup does not, so
    // a match on part of a name would fail.
    for (const Case& c :
         {Case{"ItemManager", "PushItem1sentaku", false}, Case{"ItemManager", "Atama_ari", true},
          Case{"MoveManager", "AAOnsenup2", true}, Case{"MoveManager", "AAOnsenup", false},
          Case{"MoveManager", "AAMakimonoE", true}, Case{"MoveManager", "AAApushButton_Door", true},
          Case{"MoveManager", "PushButtonBack", false}}) {
        const SceneObject* control = bound_to(live_.game(), c.type, c.handler);
        ASSERT_NE(control, nullptr) << c.handler;
        EXPECT_EQ(reads_selection(*control), c.reads) << c.handler;
    }
}

}  // namespace
}  // namespace yashiki::solver
