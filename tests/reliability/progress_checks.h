// The invariants of saved progress that the monkey checks after every frame
// and the kill test after every kill: the 90 progress keys and the manager
// fields they mirror, read through the managers' field tables by the names
// the keys stand for, and checks that answer an empty string when they hold,
// else what is wrong.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/expected.h"
#include "platform/game.h"
#include "platform/save_store.h"

namespace yashiki::reliability {

// MoveManager's 27 keys, then ItemManager's 63, in the order they save them.
inline constexpr std::size_t kProgressKeys = 90;
std::string_view progress_key(std::size_t index);

// A value per progress key, in the order of progress_key.
using Progress = std::array<int, kProgressKeys>;

// What one frame of the game scene shows of its state.
struct FrameState {
    Progress fields{};
    std::string wall;
    int button_no = 0;
    int hint_page = 0;
    int selected_slot = 0;
};

// The game scene's managers, bound once per scene load.
class ProgressReader {
  public:
    // The managers of the game's current scene; an error when it lacks one
    // of them or a field a key mirrors.
    static Expected<ProgressReader> bind(const Game& game);
    FrameState read() const;

  private:
    struct FieldRef {
        int* field = nullptr;
        IntList* list = nullptr;
        std::size_t element = 0;
    };
    std::array<FieldRef, kProgressKeys> refs_{};
    const std::string* wall_ = nullptr;
    const int* button_no_ = nullptr;
    const int* hint_page_ = nullptr;
    const int* selected_slot_ = nullptr;
};

// Every field is 0 or 1, and the flags that play never sets (t18open …
// t25open, kakure_In) are 0.
std::string check_flags(const Progress& fields);
// The view is one of the 92, and the code, the hint page and the selected
// slot are within their ranges.
std::string check_ranges(const FrameState& state);
// After a frame of the game scene: the store holds exactly the fields and
// "KEY_DATE2" = 1, nothing else.
std::string check_store_holds(const StoreValues& store, const Progress& fields);
// At scene start: each field is 1 exactly where the store holds 1.
std::string check_resumed(const StoreValues& store, const Progress& fields);
// No lock flag or item state went from 1 back to 0.
std::string check_kept(const Progress& before, const Progress& after);
// A save file left by a kill: every value 0 or 1, and its keys those of a
// completed frame: none, "KEY_DATE2" alone, or every progress key with it.
std::string check_saved_frame(const StoreValues& store);

// The progress a store holds, 0 for a missing key.
Progress stored_progress(const StoreValues& store);

// A game part-way through, drawn from the seed, so that continues start deep
// in the house: each lock flag that play sets, sakura_In and each key of
// ItemManager is 1 with even odds, and "KEY_DATE2" is 1.
StoreValues part_way_save(std::uint32_t seed);

}  // namespace yashiki::reliability
