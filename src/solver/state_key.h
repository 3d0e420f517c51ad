// The solver's name for a game state: a 128-bit hash of everything that
// decides what the game does next, as a settled game shows it.
//
// It covers the current scene; every integer, string and integer-list field
// of every component (the saved progress, the view, the selection, the two
// placement boards, the input locks, the puzzle code); the pictures of the
// button boards, which refuse presses while pressed; whether each control and
// touch blocker is shown and where it stands (the menu, the hint pages, the
// item close-up, the covers, the ending); and the delayed calls still
// pending, but the spout's endless blink. Pictures that no control reads (the
// close-up's item, the fades, the sequence drawings) are left out: they change
// nothing a tap can do.
//
// Left out as well is what only a board's own presses read: the lamps and
// tiles of the boards, which the explorer presses only by the board action
// (that leaves them showing the solution whatever they showed before), and
// the toys of the drawer, which it never presses (it checks apart that they
// change nothing the house reads). What they showed changes only how many
// presses the board action takes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/game.h"
#include "puzzles/button_pass_manager.h"

namespace yashiki::solver {

struct StateKey {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    friend bool operator==(const StateKey&, const StateKey&) = default;
};

struct StateKeyHash {
    std::size_t operator()(const StateKey& key) const { return key.low ^ (key.high * 31); }
};

// Reads the keys of one scene: what to read is found once, when the scene
// has loaded, since a scene's objects and components stay the same.
class StateKeyer {
  public:
    explicit StateKeyer(const Game& game);
    StateKey key(const Game& game) const;
    // Whether this keyer was made for the scene the game shows now.
    bool made_for(const Game& game) const { return scene_ == &game.scene(); }

  private:
    struct Field {
        Component* component;
        const FieldDesc* field;
    };
    const Scene* scene_;
    std::vector<Field> fields_;
    std::vector<const SceneObject*> controls_;
    const ButtonPassManager* pass_ = nullptr;
};

// The key of what a store holds, names and values: what a restart keeps.
StateKey store_key(const StoreValues& values);

}  // namespace yashiki::solver
