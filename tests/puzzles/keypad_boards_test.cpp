// The keypad boards Tika1 to Tika4 on the real scene: the codes along their
// sequences, the wrong presses, the markers and their shared release, and a
// guard that silences the keypad but leaves the code stepping.
#include <string>
#include <vector>

#include "puzzles/board_scene.h"

namespace yashiki::testing {
namespace {

using boards::Keypad;
using boards::kKeypads;
using boards::row_of;

// Only Tika4 has the longer prefix, so the prefixes are listed in KeypadId order and indexed by
// the enum value: Tika2 with key 6 gives APush_Tika2_6.
std::string key_handler(KeypadId pad, int key) {
    static constexpr std::string_view kPrefix[] = {"APush_Tika1_", "APush_Tika2_", "APush_Tika3_",
                                                   "AAPush_Tika4_"};
    return std::string(kPrefix[static_cast<int>(pad)]) + std::to_string(key);
}

struct KeyCase {
    KeypadId pad;
    std::vector<int> keys;
    // Read in step with keys, one code for each press, so both lists need the same length.
    std::vector<int> codes;  // after each press
    // The boards share buttonNo, so a keypad may begin with a code that another board left behind.
    int start = 0;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << "Tika" << static_cast<int>(c.pad) + 1 << " keys";
    for (int k : c.keys)
        *os << ' ' << k;
    *os << " from " << c.start;
}

class KeySequence : public BoardTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeySequence, StepsTheCodeAtEveryPressWithMarkerAndSound) {
    const KeyCase& c = GetParam();
    const Keypad& pad = row_of(kKeypads, c.pad);
    const SoundClip* sound = pass().*pad.sound;
    pass().buttonNo = c.start;
    for (std::size_t i = 0; i < c.keys.size(); ++i) {
        press(key_handler(c.pad, c.keys[i]));
        EXPECT_EQ(pass().buttonNo, c.codes[i]) << "after press " << i + 1;
        // Key n lights marker n - 1. A wrong key lights its marker and plays the sound as well.
        EXPECT_TRUE((pass().*pad.markers)[c.keys[i] - 1]->shown()) << "after press " << i + 1;
        EXPECT_EQ(times_played(sound), static_cast<long>(i + 1));
        // Lets the release hide the marker before the next press. Otherwise, when a key repeats,
        // the marker of the earlier press could satisfy the check above.
        wait(0.25);
    }
}

// A wrong key drops the code to 0, or to 1 if it is the key that opens the sequence: on Tika1 3 1
// 3 gives 1 2 1. There is no way back in midway, so on Tika2 2 6 5 7 8 gives 1 2 0 0 0. A finished
// sequence does not wrap unless the next key is the opening one, and a starting code with no
// matching step, such as 6 on Tika1, falls to 0.
INSTANTIATE_TEST_SUITE_P(
    Sequences, KeySequence,
    ::testing::Values(KeyCase{KeypadId::Tika1, {3, 1, 2, 3, 1}, {1, 2, 3, 4, 5}},
                      KeyCase{KeypadId::Tika1, {3, 1, 2, 3, 1, 1}, {1, 2, 3, 4, 5, 0}},
                      KeyCase{KeypadId::Tika1, {3, 1, 2, 3, 1, 3}, {1, 2, 3, 4, 5, 1}},
                      KeyCase{KeypadId::Tika1, {3, 3}, {1, 1}},
                      KeyCase{KeypadId::Tika1, {3, 1, 3}, {1, 2, 1}},
                      KeyCase{KeypadId::Tika1, {2, 1}, {0, 0}, 6},
                      KeyCase{KeypadId::Tika2, {2, 6, 7, 8}, {1, 2, 3, 4}},
                      KeyCase{KeypadId::Tika2, {2, 2, 6, 7, 8}, {1, 1, 2, 3, 4}},
                      KeyCase{KeypadId::Tika2, {2, 6, 5, 7, 8}, {1, 2, 0, 0, 0}},
                      KeyCase{KeypadId::Tika2, {1, 3, 4, 9}, {0, 0, 0, 0}, 3},
                      KeyCase{KeypadId::Tika3, {1, 2, 2, 2, 1, 2}, {1, 2, 3, 4, 5, 6}},
                      KeyCase{KeypadId::Tika3, {1, 2, 2, 2, 2}, {1, 2, 3, 4, 0}},
                      KeyCase{KeypadId::Tika3, {2, 1}, {0, 1}, 6},
                      KeyCase{KeypadId::Tika4, {1, 2, 3, 2, 3, 1}, {1, 2, 3, 4, 5, 6}},
                      KeyCase{KeypadId::Tika4, {1, 2, 3, 2, 3, 1, 1}, {1, 2, 3, 4, 5, 6, 1}},
                      KeyCase{KeypadId::Tika4, {1, 3}, {1, 0}}));

// The design's solving sequence of each keypad.
struct Solution {
    KeypadId pad;
    std::vector<int> keys;
    // The code after the last key, equal to the number of keys because each right key adds one
    // step.
    int code;
};

class OpenLock : public BoardTest, public ::testing::WithParamInterface<Solution> {};

// The guard gates the feedback only: marker, sound and release are skipped while the code moves as
// on a closed lock. Moving the code step behind the guard would leave the code at 0 here.
TEST_P(OpenLock, ShowsNoMarkerAndPlaysNothingButStillStepsTheCode) {
    const Solution& s = GetParam();
    const Keypad& pad = row_of(kKeypads, s.pad);
    mm().*pad.guard = 1;
    for (int key : s.keys) {
        press(key_handler(s.pad, key));
        // Looked at after each press, over the whole list, so a marker lit for a wrong key is
        // caught too.
        for (SceneObject* marker : pass().*pad.markers)
            EXPECT_FALSE(marker->shown());
    }
    EXPECT_EQ(pass().buttonNo, s.code);
    EXPECT_EQ(plays(), 0);
    EXPECT_EQ(pending(pad.release), 0u);
}

INSTANTIATE_TEST_SUITE_P(Keypads, OpenLock,
                         ::testing::Values(Solution{KeypadId::Tika1, {3, 1, 2, 3, 1}, 5},
                                           Solution{KeypadId::Tika2, {2, 6, 7, 8}, 4},
                                           Solution{KeypadId::Tika3, {1, 2, 2, 2, 1, 2}, 6},
                                           Solution{KeypadId::Tika4, {1, 2, 3, 2, 3, 1}, 6}),
                         [](const auto& info) {
                             return "Tika" + std::to_string(static_cast<int>(info.param.pad) + 1);
                         });

class KeyRelease : public BoardTest, public ::testing::WithParamInterface<KeypadId> {};

// A release hides the whole marker list, not just the marker of the press that scheduled it.
// Unlike a button board, a keypad accepts a press while a release is pending, so the second marker
// is shown for a shorter time than the first.
TEST_P(KeyRelease, TheFirstReleaseHidesTheMarkersOfEveryEarlierPress) {
    const Keypad& pad = row_of(kKeypads, GetParam());
    const ObjectList& markers = pass().*pad.markers;
    press(key_handler(GetParam(), 1));  // at t
    wait(0.1);
    press(key_handler(GetParam(), 2));  // at t + 0.125
    // Neither release is due yet: the first comes at t + 0.2, the second at t + 0.325.
    wait(0.05);                         // t + 0.175
    EXPECT_TRUE(markers[0]->shown());
    EXPECT_TRUE(markers[1]->shown());
    wait(0.05);  // t + 0.225: the first press's release has run
    EXPECT_FALSE(markers[0]->shown());
    EXPECT_FALSE(markers[1]->shown());
    // This is the second press's release; the first one did not cancel it.
    EXPECT_EQ(pending(pad.release), 1u);
    // Ends at t + 0.375, past the second release.
    wait(0.15);  // the second release finds nothing left to hide
    EXPECT_EQ(pending(pad.release), 0u);
    for (SceneObject* marker : markers)
        EXPECT_FALSE(marker->shown());
}

INSTANTIATE_TEST_SUITE_P(Keypads, KeyRelease,
                         ::testing::Values(KeypadId::Tika1, KeypadId::Tika2, KeypadId::Tika3,
                                           KeypadId::Tika4),
                         [](const auto& info) {
                             return "Tika" + std::to_string(static_cast<int>(info.param) + 1);
                         });

}  // namespace
}  // namespace yashiki::testing
