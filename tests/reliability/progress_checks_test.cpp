// The monkey's invariant checks catch what they are for: each is given
// states that hold and states that break it, and the reader is held against
// the real managers of the game scene.
#include "reliability/progress_checks.h"

#include <gtest/gtest.h>

#include "host/session.h"
#include "inventory/item_manager.h"
#include "shell/save_keys.h"
#include "views/move_manager.h"

namespace yashiki::reliability {
namespace {

// Scans the key names in order. An unknown name records a failure without stopping the test, since
// a fatal assertion cannot be used in a function that returns a value; the caller then works on
// slot 0, so whatever it reports afterwards means nothing.
std::size_t index_of(std::string_view key) {
    for (std::size_t i = 0; i < kProgressKeys; ++i)
        if (progress_key(i) == key) return i;
    ADD_FAILURE() << key << " is not a progress key";
    return 0;
}

// The store of a completed frame that left `fields`.
StoreValues store_of(const Progress& fields) {
    // The result has 91 entries, the 90 progress keys and the date key. Tests below that add or
    // remove a key depend on that count.
    StoreValues store{{std::string(save_keys::kDate2), 1}};
    for (std::size_t i = 0; i < kProgressKeys; ++i)
        store[std::string(progress_key(i))] = fields[i];
    return store;
}

// Matches a fragment, so a message can be reworded around it. An empty problem contains none of
// the fragments used here, so a true result also proves that the check objected.
bool says(const std::string& problem, std::string_view part) {
    return problem.find(part) != std::string::npos;
}

TEST(ProgressChecksTest, FlagsAreZeroOrOneAndUnplayedFlagsStayZero) {
    Progress fields{};
    fields[index_of("KEY_T17OPEN")] = 1;
    fields[index_of("KEY_SAKURA")] = 1;
    fields[index_of("KEY_ITA")] = 1;
    EXPECT_EQ(check_flags(fields), "");
    // Each broken state is a copy of one that passed with a single field changed, so the complaint
    // can only come from that field.
    Progress two = fields;
    two[index_of("KEY_PANEL2C")] = 2;
    EXPECT_TRUE(says(check_flags(two), "KEY_PANEL2C = 2")) << check_flags(two);
    // These are the two ends of the t18open to t25open run, plus kakure_In. The value 1 is legal
    // for other flags, so the objection is to these keys being set at all.
    for (std::string_view unplayed : {"KEY_T18OPEN", "KEY_T25OPEN", "KEY_KAKURE"}) {
        Progress set = fields;
        set[index_of(unplayed)] = 1;
        EXPECT_TRUE(says(check_flags(set), unplayed)) << unplayed;
    }
}

TEST(ProgressChecksTest, RangesOfViewCodePageAndSlot) {
    FrameState state;
    // The code, page and slot sit at their upper limits of 6, 36 and 10; the cases below go one
    // past each, to 7, 37 and 11.
    state.wall = "YANEURA";
    state.button_no = 6;
    state.hint_page = 36;
    state.selected_slot = 10;
    EXPECT_EQ(check_ranges(state), "");
    // Changes a copy, so the valid state is intact for the next case and the changes never add up.
    const auto broken = [&](auto change) {
        FrameState copy = state;
        change(copy);
        return check_ranges(copy);
    };
    // A trailing space or different letter case must be refused, so view names are compared
    // exactly.
    EXPECT_TRUE(says(broken([](FrameState& s) { s.wall = "MAE "; }), "wallNo"));
    EXPECT_TRUE(says(broken([](FrameState& s) { s.wall = "Mae"; }), "wallNo"));
    EXPECT_TRUE(says(broken([](FrameState& s) { s.button_no = 7; }), "buttonNo = 7"));
    EXPECT_TRUE(says(broken([](FrameState& s) { s.button_no = -1; }), "buttonNo = -1"));
    EXPECT_TRUE(says(broken([](FrameState& s) { s.hint_page = 37; }), "KouryakuPage_In"));
    EXPECT_TRUE(says(broken([](FrameState& s) { s.selected_slot = 11; }), "item_Flame_Set"));
    EXPECT_TRUE(says(broken([](FrameState& s) { s.selected_slot = -1; }), "item_Flame_Set"));
}

TEST(ProgressChecksTest, TheStoreMustHoldExactlyTheFields) {
    Progress fields{};
    fields[index_of("KEY_HAVEITEM30")] = 1;
    const StoreValues store = store_of(fields);
    EXPECT_EQ(check_store_holds(store, fields), "");

    StoreValues stale = store;
    stale["KEY_HAVEITEM30"] = 0;
    EXPECT_TRUE(says(check_store_holds(stale, fields), "KEY_HAVEITEM30 = 0"));
    StoreValues missing = store;
    missing.erase("KEY_PANEL1A");
    EXPECT_TRUE(says(check_store_holds(missing, fields), "KEY_PANEL1A is not in the store"));
    // One stray key brings 91 to 92. Its value of 0 does not excuse it: the key's presence is the
    // fault.
    StoreValues extra = store;
    extra["KEY_STRAY"] = 0;
    EXPECT_TRUE(says(check_store_holds(extra, fields), "92 keys"));
    StoreValues undated = store;
    undated.erase(std::string(save_keys::kDate2));
    EXPECT_TRUE(says(check_store_holds(undated, fields), "KEY_DATE2"));
}

TEST(ProgressChecksTest, AResumedGameHoldsTheStoredOnes) {
    // The stored 2 is deliberate. Only a stored 1 resumes as 1, so KEY_TAMA3 must read 0, and keys
    // absent from the store must read 0 too.
    StoreValues store{{"KEY_T2OPEN", 1}, {"KEY_TAMA3", 2}};
    Progress fields{};
    fields[index_of("KEY_T2OPEN")] = 1;
    EXPECT_EQ(check_resumed(store, fields), "");
    Progress lost{};
    EXPECT_TRUE(says(check_resumed(store, lost), "KEY_T2OPEN = 0"));
    Progress from_two = fields;
    from_two[index_of("KEY_TAMA3")] = 1;
    EXPECT_TRUE(says(check_resumed(store, from_two), "from a stored 2"));
}

TEST(ProgressChecksTest, AStickFlagStoredWithoutItsHandleResumesWithTheHandle) {
    // The exception to the plain rule: with KEY_BOU stored as 1, KEY_HAVEITEM9 must resume as 1
    // although 0 is stored. Once KEY_BOU is 0, the same handle value is an error again.
    StoreValues store{{"KEY_BOU", 1}, {"KEY_HAVEITEM9", 0}};
    Progress fields{};
    fields[index_of("KEY_BOU")] = 1;
    EXPECT_TRUE(says(check_resumed(store, fields), "KEY_HAVEITEM9 = 0"));
    fields[index_of("KEY_HAVEITEM9")] = 1;
    EXPECT_EQ(check_resumed(store, fields), "");
    store["KEY_BOU"] = 0;
    fields[index_of("KEY_BOU")] = 0;
    EXPECT_TRUE(says(check_resumed(store, fields), "KEY_HAVEITEM9 = 1"));
}

TEST(ProgressChecksTest, LockFlagsAndItemStatesAreNeverLost) {
    Progress before{};
    before[index_of("KEY_T6OPEN")] = 1;
    before[index_of("KEY_HAVEITEM12")] = 1;
    before[index_of("KEY_PANEL1B")] = 1;
    Progress after = before;
    // Going from 0 to 1 is progress and must pass; only the way back is refused.
    after[index_of("KEY_T7OPEN")] = 1;
    EXPECT_EQ(check_kept(before, after), "");
    // A placement panel may be taken back: it is a story flag, not an item state.
    after[index_of("KEY_PANEL1B")] = 0;
    EXPECT_EQ(check_kept(before, after), "");
    // Starts from the state just accepted, with the panel already taken back, so the lock flag is
    // the only new loss.
    Progress no_lock = after;
    no_lock[index_of("KEY_T6OPEN")] = 0;
    EXPECT_TRUE(says(check_kept(before, no_lock), "KEY_T6OPEN went from 1 back to 0"));
    Progress no_item = after;
    no_item[index_of("KEY_HAVEITEM12")] = 0;
    EXPECT_TRUE(says(check_kept(before, no_item), "KEY_HAVEITEM12"));
}

TEST(ProgressChecksTest, ASaveLeftByAKillHoldsACompletedFrame) {
    const StoreValues full = store_of(Progress{});
    EXPECT_EQ(check_saved_frame({}), "");
    EXPECT_EQ(check_saved_frame({{std::string(save_keys::kDate2), 1}}), "");
    EXPECT_EQ(check_saved_frame(full), "");

    StoreValues torn = full;
    torn.erase("KEY_ITA");
    EXPECT_TRUE(says(check_saved_frame(torn), "not those of a completed frame"));
    StoreValues undated = full;
    undated.erase(std::string(save_keys::kDate2));
    EXPECT_TRUE(says(check_saved_frame(undated), "without KEY_DATE2"));
    // Without KEY_ITA but with a stray key, the store is back at 91 entries. Counting alone would
    // accept it, so the check has to compare names.
    StoreValues swapped = torn;
    swapped["KEY_STRAY"] = 0;
    EXPECT_TRUE(says(check_saved_frame(swapped), "KEY_ITA is missing"));
    StoreValues odd = full;
    odd["KEY_WINE"] = -1;
    EXPECT_TRUE(says(check_saved_frame(odd), "KEY_WINE = -1"));
    EXPECT_TRUE(says(check_saved_frame({{"KEY_T1OPEN", 1}}), "without KEY_DATE2"));
}

TEST(ProgressChecksTest, APartWaySaveSetsOnlyWhatPlaySets) {
    const StoreValues saved = part_way_save(11);
    EXPECT_EQ(check_saved_frame(saved), "");
    const Progress progress = stored_progress(saved);
    EXPECT_EQ(check_flags(progress), "");
    // Guards against a save that passes the checks above by being nearly empty. The seed is fixed,
    // so the outcome is the same on each run.
    EXPECT_GT(std::count(progress.begin(), progress.end(), 1), 10);
    EXPECT_NE(part_way_save(12), saved);
}

// Gives each test its own session, started directly in the game scene, and access to the live
// managers, so that a test can write their fields and compare what the reader returns.
class ProgressReaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SessionOptions options;
        options.assets = YASHIKI_SOURCE_ASSETS_DIR;
        options.first_scene = "GameScene";
        session_ = std::make_unique<Session>(options, Backends{sound_, browser_, ads_, nullptr});
        auto error = session_->start();
        // A fatal failure here makes GoogleTest skip the test body, so the tests may use the
        // session without checking that it started.
        ASSERT_FALSE(error.has_value()) << *error;
    }
    MoveManager& move() {
        return *session_->game().find_object("MoveManager")->component<MoveManager>();
    }
    ItemManager& items() {
        return *session_->game().find_object("ItemManager")->component<ItemManager>();
    }

    // Declared before the session, so these outlive it: members are destroyed in reverse order,
    // and the session was handed them as its backends.
    SilentSound sound_;
    RecordingBrowser browser_;
    RecordingAds ads_;
    std::unique_ptr<Session> session_;
};

TEST_F(ProgressReaderTest, ReadsTheFieldEachKeyMirrors) {
    auto reader = ProgressReader::bind(session_->game());
    ASSERT_TRUE(reader) << reader.error();
    // Written after bind and with no tick before the read, so the values can only arrive if the
    // reader looks at the live fields rather than at a copy made when binding. List elements count
    // from 0, so element 1 of Panel2_In is KEY_PANEL2B.
    move().t3open = 1;
    move().sakura_In = 1;
    items().haveItem7 = 1;
    items().Panel2_In.at(1) = 1;
    items().ita_In = 1;
    items().item_Flame_Set = 4;
    const FrameState state = reader->read();
    for (std::string_view key :
         {"KEY_T3OPEN", "KEY_SAKURA", "KEY_HAVEITEM7", "KEY_PANEL2B", "KEY_ITA"})
        EXPECT_EQ(state.fields[index_of(key)], 1) << key;
    // Exactly five ones means no other key is bound to a changed field. The selected slot is not a
    // progress key and adds nothing.
    EXPECT_EQ(std::count(state.fields.begin(), state.fields.end(), 1), 5);
    EXPECT_EQ(state.wall, "MAE");
    EXPECT_EQ(state.selected_slot, 4);
}

// The reader's names and the managers' own saving agree: after a frame the
// store holds what the reader reads, and a stale key is caught.
TEST_F(ProgressReaderTest, AgreesWithWhatTheManagersSave) {
    auto reader = ProgressReader::bind(session_->game());
    ASSERT_TRUE(reader) << reader.error();
    // The check insists on the date key, so it is set by hand here, where the scene is entered
    // without going through the title.
    session_->store().set(save_keys::kDate2, 1);
    move().t12open = 1;
    items().Panel1_In.at(2) = 1;
    items().kumi_In = 1;
    // One frame lets the managers write their fields to the store; the fields are read only after
    // it, so both sides describe the same frame.
    session_->game().tick(1.0 / 60);
    const Progress fields = reader->read().fields;
    EXPECT_EQ(check_store_holds(session_->store().values(), fields), "");
    // No tick follows, as the managers would save KEY_KUMI again and hide the stale value.
    session_->store().set("KEY_KUMI", 0);
    EXPECT_TRUE(says(check_store_holds(session_->store().values(), fields), "KEY_KUMI = 0"));
}

TEST(ProgressReaderBindTest, TheTitleHasNoManagersToRead) {
    SilentSound sound;
    RecordingBrowser browser;
    RecordingAds ads;
    // The first scene keeps its default, the title, which is why this test does not use the
    // fixture above.
    SessionOptions options;
    options.assets = YASHIKI_SOURCE_ASSETS_DIR;
    Session session(options, Backends{sound, browser, ads, nullptr});
    ASSERT_FALSE(session.start().has_value());
    EXPECT_FALSE(ProgressReader::bind(session.game()));
}

}  // namespace
}  // namespace yashiki::reliability
