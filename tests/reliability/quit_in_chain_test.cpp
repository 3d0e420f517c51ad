// A quit at any frame of a timed chain loses nothing: each chain of the real
// game scene is run frame by frame, and the game is started again from what
// the store held after every one of its frames. Nothing held before the chain
// may be gone, and the chain's result must be there or still be reachable by
// starting the chain again.
//
// What a restart finds depends only on the store, so each distinct content it
// held during the chain is tried once: that covers a quit after every frame.
#include <functional>
#include <string>
#include <vector>

#include "inventory/inventory_fixture.h"
#include "views/lock_table.h"
#include "views/table_state.h"

namespace yashiki::testing {

namespace {

class QuitInChain;

struct ChainCase {
    std::string name;
    // Gives what the chain needs and goes where it starts; run again before a retry.
    std::function<void(QuitInChain&)> set_up;
    std::function<void(QuitInChain&)> start;
    std::function<bool(QuitInChain&)> done;
};

class QuitInChain : public InventoryTest {
  public:
    using InventoryTest::call;
    using InventoryTest::enter;
    using InventoryTest::frames;
    using InventoryTest::tap;
    using InventoryTest::wall;
    MoveManager& move() { return mm(); }
    ItemManager& inventory() { return items(); }
    int& code() { return buttonNo(); }
    bool on_screen(std::string_view name) { return object(name).shown_in_hierarchy(); }

    // Starts the game again on a store that holds exactly these values.
    void restart_on(const StoreValues& values) {
        store().delete_all();
        for (const auto& [key, value] : values)
            store().set(key, value);
        store().commit();
        restart();
        frames(2);
    }

    // The chain run to its end; what the store held after each of its frames.
    std::vector<StoreValues> run_chain(const ChainCase& chain) {
        chain.start(*this);
        std::vector<StoreValues> held{store().values()};
        for (int frame = 0; frame < 2000 && pending_steps() > 0; ++frame) {
            frames();
            if (store().values() != held.back()) held.push_back(store().values());
        }
        frames();
        return held;
    }

    void check_every_quit(const ChainCase& chain) {
        restart_on({});
        chain.set_up(*this);
        frames(2);
        const StoreValues before = store().values();
        std::vector<StoreValues> quits = run_chain(chain);
        quits.insert(quits.begin(), before);
        ASSERT_TRUE(chain.done(*this)) << chain.name << " does not end with its result";
        for (std::size_t q = 0; q < quits.size(); ++q) {
            restart_on(quits[q]);
            for (const auto& [key, value] : before) {
                if (value == 1) {
                    EXPECT_EQ(store().get(key, 0), 1) << chain.name << ": " << key;
                }
            }
            if (chain.done(*this)) continue;
            chain.set_up(*this);
            frames();
            run_chain(chain);
            EXPECT_TRUE(chain.done(*this))
                << chain.name << ": after a quit at stored state " << q << " of " << quits.size()
                << " the chain cannot be finished again";
        }
    }
};

ChainCase item_sequence(std::string name, int held, std::vector<std::string> views,
                        std::string slot, std::string use, int given) {
    return {std::move(name),
            [=](QuitInChain& t) {
                t.inventory().item_state(held) = 1;
                t.frames();
                for (const std::string& view : views)
                    t.enter(view);
                t.frames();
            },
            [=](QuitInChain& t) {
                t.tap(slot);
                t.tap(use);
            },
            [=](QuitInChain& t) { return t.inventory().item_state(given) == 1; }};
}

// A lock's board solved (its code written) or its items placed, then its open control.
ChainCase lock_opening(const LockRow& lock) {
    return {"lock " + std::to_string(lock.lock),
            [&lock](QuitInChain& t) {
                t.enter(kLockPlaces[lock.lock - 1].closed);
                for (std::size_t i = 0; i < lock.further.count; ++i)
                    field_of(lock.further.all[i], t.move(), t.inventory()) =
                        satisfying(lock.further.all[i]);
            },
            [&lock](QuitInChain& t) {
                if (lock.code != kCodeNotRead) t.code() = lock.code;
                t.call(open_control_name(lock.lock));
            },
            [&lock](QuitInChain& t) { return t.move().lock_flag(lock.lock) == 1; }};
}

std::vector<ChainCase> chains() {
    std::vector<ChainCase> all{
        item_sequence("the stick at the beam (BOU)", 8, {"TEN"}, "Item8_Icon", "Use_ABou_ari", 9),
        item_sequence("reaching up (UE)", 8, {"UE"}, "Item8_Icon", "Use_AUe_ari", 14),
        item_sequence("the crowbar (BARU)", 20, {"DANGOPASS", "KUGI"}, "Item10_Icon", "Use_ABaru",
                      21),
        {"the cherry-blossom event", [](QuitInChain& t) { t.enter("MAKIMONO"); },
         [](QuitInChain& t) {
             t.inventory().item_Flame_Set = 9;
             t.call("AAMakimonoE");
         },
         [](QuitInChain& t) { return t.move().sakura_In == 1; }},
        {"the FADE sequence into the bath",
         [](QuitInChain& t) {
             t.inventory().key2_In = 1;
             t.enter("GENKAN");
         },
         [](QuitInChain& t) { t.call("AAAOnsen"); },
         [](QuitInChain& t) { return t.wall() == "ONSEN"; }},
        {"the ending",
         [](QuitInChain& t) {
             t.inventory().haveItem23 = 1;
             t.enter("USIRO");
         },
         [](QuitInChain& t) {
             t.inventory().item_Flame_Set = 3;
             t.call("AAApushButton_Door");
             t.call("AAApushButton_Door");
         },
         [](QuitInChain& t) { return t.on_screen("OPENURL_Gamen"); }},
    };
    for (const LockRow& lock : kLocks)
        all.push_back(lock_opening(lock));
    return all;
}

TEST_F(QuitInChain, AQuitAtAnyFrameOfAnyChainLosesNothingAndTheChainCanBeFinished) {
    for (const ChainCase& chain : chains())
        check_every_quit(chain);
}

// The stick's chain saves its flag at the tap and the handle only at its end.
TEST_F(QuitInChain, AGameSavedBetweenTheStickAndTheHandleHandsTheHandleOverAtOnce) {
    restart_on({{"KEY_HAVEITEM8", 1}, {"KEY_BOU", 1}});
    EXPECT_EQ(items().haveItem9, 1);
    EXPECT_EQ(played(items().ItemGet), 1);
    EXPECT_TRUE(close_up_open());
    EXPECT_EQ(close_up(), 9u);
    enter("TEN");
    frames();
    EXPECT_FALSE(shown("Item9_Ari")) << "no handle is left drawn at the beam";
    EXPECT_EQ(store().get("KEY_HAVEITEM9", 0), 1);

    // A game that has the handle already is left as it was.
    restart_on({{"KEY_HAVEITEM9", 1}, {"KEY_BOU", 1}});
    EXPECT_EQ(items().haveItem9, 1);
    EXPECT_FALSE(close_up_open());
}

}  // namespace

}  // namespace yashiki::testing
