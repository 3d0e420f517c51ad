// Using the selected item at a hotspot: every use handler's guard and effect.
#include <string>
#include <string_view>
#include <vector>

#include "inventory/inventory_fixture.h"

namespace yashiki::testing {

namespace {

// A use handler, the slot it wants, the fields that must be 1 besides, the
// field that must be 0 (and becomes 1 when `records`), and its sound.
struct UseCase {
    std::string handler;
    int slot;
    std::vector<std::string> needs;
    std::string undone;
    bool records;
    std::string sound;
};

// GoogleTest finds this by argument-dependent lookup and prints the handler's name in failure
// messages in place of the raw bytes of the struct.
void PrintTo(const UseCase& c, std::ostream* out) {
    *out << c.handler;
}

// Several handlers share a slot, for example three on slot 1, and are told apart only by their
// hotspot. `ABou_ari`, `AUe_ari` and `ABaru` start sequences. For the last two, `records` is false
// because the item named in `undone` arrives seconds later and is still 0 right after the use.
std::vector<UseCase> use_cases() {
    return {
        {"Atama_ari", 1, {}, "tama_In", true, "push1"},
        {"AMonaka_ari", 1, {}, "monaka_In", true, "push1"},
        {"AIta_ari", 1, {"haveItem21"}, "ita_In", true, "Ki_Oto"},
        {"Atotte_ari", 2, {}, "totte_In", true, "push1"},
        {"ANiwayukatama", 2, {}, "tama5_In", true, "push1"},
        {"Atumami_ari", 3, {}, "tama2_In", true, "push1"},
        {"AKey2", 4, {"haveItem24"}, "key2_In", true, "unlock"},
        {"AKumi_ari", 6, {}, "kumi_In", true, "water_Oto"},
        {"AMizu_ari", 6, {"haveItem16", "kumi_In"}, "water_In", true, "water_Oto"},
        {"AHurin", 7, {}, "tama4_In", true, "push1"},
        {"AKey", 7, {}, "key_In", true, "unlock"},
        {"ABou_ari", 8, {}, "bou_In", true, "Ki_Oto"},
        {"AUe_ari", 8, {}, "haveItem14", false, "push1"},
        {"Atotte2_ari", 9, {}, "totte2_In", true, "push1"},
        {"Adenkitama_ari", 10, {}, "tama3_In", true, "push1"},
        {"ABaru", 10, {"haveItem20"}, "haveItem21", false, "Ki_Oto"},
    };
}

class ItemUses : public InventoryTest, public ::testing::WithParamInterface<UseCase> {
  protected:
    // Sets the further needs and the slot, then runs a frame so that pictures and frame follow. It
    // does not touch `undone`, so a test that wants the step already taken sets that field first.
    void prepare(int slot) {
        for (const std::string& name : GetParam().needs)
            field<int>(name) = 1;
        items().item_Flame_Set = slot;
        frames();
    }
    // The table holds the clip's field name because the cases are built before any inventory
    // exists; here the name is looked up in the running one.
    const SoundClip* sound() { return field<const SoundClip*>(GetParam().sound); }
};

TEST_P(ItemUses, WithItsSlotSelectedItRecordsTheUseSoundsOnceAndDeselects) {
    const UseCase& c = GetParam();
    prepare(c.slot);
    // A snapshot of the integer fields by name. The expected result is made from it by changing
    // only the selection and, where the use records itself, one flag. Comparing whole snapshots
    // also catches a handler that writes some other field.
    auto before = integers();
    use(c.handler);
    auto after = integers();
    EXPECT_EQ(played(), 1);
    EXPECT_EQ(played(sound()), 1);
    EXPECT_EQ(items().item_Flame_Set, 0);
    EXPECT_EQ(items().Item_Flame->position(), (Vec3{300, -252, 0}));
    before["item_Flame_Set"] = 0;
    if (c.records) before[c.undone] = 1;
    EXPECT_EQ(after, before);
}

TEST_P(ItemUses, AnyOtherSelectionDoesNothing) {
    const UseCase& c = GetParam();
    // Starts at 0 to include having nothing selected, which gives ten wrong selections per
    // handler.
    for (int slot = 0; slot <= 10; ++slot) {
        if (slot == c.slot) continue;
        prepare(slot);
        auto before = integers();
        use(c.handler);
        EXPECT_EQ(integers(), before) << "slot " << slot;
    }
    EXPECT_EQ(played(), 0);
}

TEST_P(ItemUses, AStepAlreadyTakenDoesNothing) {
    const UseCase& c = GetParam();
    field<int>(c.undone) = 1;
    prepare(c.slot);
    auto before = integers();
    use(c.handler);
    EXPECT_EQ(integers(), before);
    EXPECT_EQ(played(), 0);
    // For the handlers that start a sequence, a refused use must not leave the input locked.
    EXPECT_EQ(mm().NoBack_In, 0);
}

TEST_P(ItemUses, EachFurtherNeedIsRequired) {
    const UseCase& c = GetParam();
    // `prepare` sets all needs back to 1 in each round and then one is taken away. For `AMizu_ari`
    // that is first `haveItem16` missing with `kumi_In` at 1, then the reverse. A handler without
    // further needs runs no rounds.
    for (const std::string& missing : c.needs) {
        prepare(c.slot);
        field<int>(missing) = 0;
        auto before = integers();
        use(c.handler);
        EXPECT_EQ(integers(), before) << missing;
    }
    EXPECT_EQ(played(), 0);
}

// The handler's name becomes part of the test's name, so handler names must be unique in the table
// and consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryUse, ItemUses, ::testing::ValuesIn(use_cases()),
                         [](const auto& info) { return info.param.handler; });

using ItemUse = InventoryTest;

TEST_F(ItemUse, TheSlotIsWhatCountsNotTheItemItShows) {
    items().haveItem1 = 1;  // slot 1 shows item 1, yet the monaka hotspot takes it
    frames();
    use("PushItem1sentaku");
    use("AMonaka_ari");
    EXPECT_EQ(items().monaka_In, 1);
}

TEST_F(ItemUse, FillingTheVesselOpensItsCloseUpFilled) {
    items().haveItem16 = 1;
    items().item_Flame_Set = 6;
    use("AKumi_ari");
    EXPECT_TRUE(close_up_open());
    // The other close-ups opened in these tests carry their item's number, but here it is 39 and
    // not 16.
    EXPECT_EQ(close_up(), 39u);
}

TEST_F(ItemUse, TheUsesAreBoundToHotspotsInTheirViews) {
    for (const UseCase& c : use_cases()) {
        std::string name = "Use_" + c.handler;
        SceneObject& hotspot = object(name);
        // The button is dereferenced below, so a hotspot without one must end the test here.
        ASSERT_TRUE(hotspot.button().has_value()) << name;
        // The keyholes and the pool also step the view: their other handlers are MoveManager's.
        std::vector<std::string_view> item_handlers;
        for (const HandlerBinding& b : hotspot.button()->on_tap)
            if (b.component == &items()) item_handlers.push_back(b.handler->name);
        // Comparing the whole list demands exactly one inventory handler on the hotspot, and the
        // right one.
        EXPECT_EQ(item_handlers, std::vector<std::string_view>{c.handler}) << name;
        std::string view = hotspot.parent()->name();
        ASSERT_TRUE(view.starts_with("View_")) << name;
        // Drops the five characters of "View_", so a parent called "View_TEN" gives the view
        // "TEN".
        enter(view.substr(5));
        frames();
        // Asks the game's own hit test at the middle of the hotspot, so a control lying on top of
        // it fails here even when the binding is right.
        EXPECT_EQ(game().control_at(visible(name).centre()), &hotspot) << name;
    }
}

TEST_F(ItemUse, ARealTapWithTheRightSlotUsesTheItem) {
    items().haveItem7 = 1;
    frames();
    tap("Item7_Icon");
    enter("HURIN");
    frames();
    tap("Use_AHurin");
    EXPECT_EQ(items().tama4_In, 1);
    EXPECT_TRUE(shown("Tama4_Go"));
    // Element 6 is the cover of slot 7, shown once the item has been used.
    EXPECT_TRUE(items().Item_Kesi[6]->shown());
}

}  // namespace

}  // namespace yashiki::testing
