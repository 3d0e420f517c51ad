// How the real game scene holds the puzzle boards: each board in the close-up
// of its lock, the toys no lock takes in the tiered box's side drawer, every
// control bound once, and every board at rest when the scene starts.
#include "puzzles/board_scene.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace yashiki::testing {
namespace {

using namespace boards;

// The closed close-up of each lock that has a board: where its board and its
// open control lie. Lock 0 stands for no lock: the toys' drawer.
const std::map<int, std::string> kCloseUps = {
    {0, "TYOTINPASS"},  {1, "DANGOPASSUP"}, {2, "3X3PASS"},       {3, "TAKEPASS"},
    {4, "KAKUREPASS"},  {5, "JUBAKO3"},     {7, "GETAPASS"},      {8, "ZABUTONPASS"},
    {9, "KAKEZIKU3"},   {10, "MONAKAPASS"}, {11, "HURINUP"},      {12, "SANDAN1"},
    {13, "BATUDETOKU"}, {14, "SANDAN3"},    {15, "NIWAYUKAOPEN"}, {16, "KARUTAPASS"},
};

class BoardScene : public BoardTest {
  protected:
    // Every object of the list lies on the close-up of the lock, or in the drawer for lock 0.
    void expect_on_close_up(const ObjectList& objects, std::size_t used, int lock) {
        ASSERT_GE(objects.size(), used);
        for (std::size_t i = 0; i < used; ++i) {
            ASSERT_NE(objects[i], nullptr) << "entry " << i;
            expect_on_close_up(*objects[i], lock);
        }
    }
    void expect_on_close_up(const SceneObject& object, int lock) {
        const SceneObject* view = view_of(object);
        ASSERT_NE(view, nullptr) << object.name();
        EXPECT_EQ(view->name(), std::string(kViewPrefix) + kCloseUps.at(lock)) << object.name();
    }
};

TEST_F(BoardScene, EachBoardLiesInTheCloseUpOfItsLock) {
    for (const Keypad& pad : kKeypads)
        expect_on_close_up(pass().*pad.markers, pad.key_count, pad.lock);
    for (const LampBoard& board : kLampBoards)
        expect_on_close_up(pass().*board.lamps, board.lamp_count, board.lock);
    for (const PictureBoard& board : kPictureBoards)
        expect_on_close_up(pass().*board.tiles, board.tile_count, board.lock);
    for (const ButtonBoard& board : kButtonBoards) {
        ASSERT_NE(pass().*board.image, nullptr);
        expect_on_close_up(*(pass().*board.image), board.lock);
    }
    expect_on_close_up(pass().Candle_Go, kCandles, 0);
}

TEST_F(BoardScene, EveryControlHandlerIsBoundOnceAndTheDelayedStepsNever) {
    const std::set<std::string_view> delayed = {
        "Candle_Miss",  "TIKA1_MODORU",   "TIKA2_MODORU",   "TIKA3_MODORU",
        "TIKA4_MODORU", "Button1_MODORU", "Button2_MODORU", "ButtonPass3_MODORU"};
    for (const HandlerDesc& h : ButtonPassManager::type_info().handlers) {
        long bound = std::count_if(
            game().scene().objects().begin(), game().scene().objects().end(), [&](auto& o) {
                return o->button() &&
                       std::any_of(o->button()->on_tap.begin(), o->button()->on_tap.end(),
                                   [&](const HandlerBinding& b) { return b.handler == &h; });
            });
        EXPECT_EQ(bound, delayed.contains(h.name) ? 0 : 1) << h.name;
    }
}

TEST_F(BoardScene, EveryBoardStartsAtRest) {
    EXPECT_EQ(pass().buttonNo, 0);
    EXPECT_EQ(pass().conect, game().find_object("MoveManager"));
    EXPECT_EQ(pass().conect2, game().find_object("ItemManager"));
    for (std::size_t k = 0; k < kCandles; ++k) {
        EXPECT_EQ(pass().Candle_In[k], 0);
        EXPECT_FALSE(pass().Candle_Go[k]->shown());
    }
    for (const LampBoard& board : kLampBoards)
        for (std::size_t k = 0; k < board.lamp_count; ++k) {
            EXPECT_EQ((pass().*board.states)[k], 0);
            EXPECT_FALSE((pass().*board.lamps)[k]->shown());
        }
    for (const Keypad& pad : kKeypads)
        for (std::size_t k = 0; k < pad.key_count; ++k)
            EXPECT_FALSE((pass().*pad.markers)[k]->shown());
    for (const PictureBoard& board : kPictureBoards)
        for (std::size_t t = 0; t < board.tile_count; ++t) {
            const PictureList& pictures = pass().*board.pictures[t];
            ASSERT_GE(pictures.size(), board.cycle);
            EXPECT_EQ(entry_shown((pass().*board.tiles)[t], pictures), 0);
        }
    for (const ButtonBoard& board : kButtonBoards) {
        const PictureList& pictures = pass().*board.pictures;
        ASSERT_EQ(pictures.size(), board.button_count + 1);
        EXPECT_EQ(entry_shown(pass().*board.image, pictures), 0);
    }
}

// Each picture of a list is its own, or the picture step would skip entries.
TEST_F(BoardScene, NoBoundListRepeatsAPicture) {
    auto distinct = [](const PictureList& pictures) {
        return std::set<const Picture*>(pictures.begin(), pictures.end()).size() == pictures.size();
    };
    for (const PictureBoard& board : kPictureBoards)
        for (std::size_t t = 0; t < board.tile_count; ++t)
            EXPECT_TRUE(distinct(pass().*board.pictures[t])) << "tile " << t + 1;
    for (const ButtonBoard& board : kButtonBoards)
        EXPECT_TRUE(distinct(pass().*board.pictures));
}

}  // namespace
}  // namespace yashiki::testing
