// The orbs seated on the iron plate keep their kinds' looks, on the real scene.
#include "inventory/set_kind_picture.h"

#include "views/game_scene_fixture.h"

namespace yashiki::testing {
namespace {

using SetKindPictureTest = GameSceneTest;

TEST_F(SetKindPictureTest, EachSeatedOrbShowsItsKindAndTheKindsDiffer) {
    items().Set_In = {1, 2, 3, 0, 0, 3};
    frames();
    auto picture_of = [&](const char* spot) { return object(spot).image()->picture; };
    auto& kinds = object("SetPiece1").component<SetKindPicture>()->Kind_Sp;
    EXPECT_EQ(picture_of("SetPiece1"), kinds[1]);
    EXPECT_EQ(picture_of("SetPiece2"), kinds[2]);
    EXPECT_EQ(picture_of("SetPiece3"), kinds[3]);
    EXPECT_EQ(picture_of("SetPiece6"), kinds[3]);
    EXPECT_NE(kinds[1], kinds[2]);
    EXPECT_NE(kinds[2], kinds[3]);
    EXPECT_NE(kinds[1], kinds[3]);
    EXPECT_FALSE(shown("SetPiece4")) << "an empty spot shows no orb";

    // Taking an orb back and laying another kind there changes the look with it.
    items().Set_In[0] = 2;
    frames();
    EXPECT_EQ(picture_of("SetPiece1"), kinds[2]);
}

}  // namespace
}  // namespace yashiki::testing
