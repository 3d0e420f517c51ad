// The progress invariants: which field each key mirrors, and the checks.
//
// The fields are found by the names the keys stand for ("KEY_T3OPEN" is
// t3open, "KEY_HAVEITEM7" haveItem7, "KEY_PANEL2B" Panel2_In[1], any other
// "KEY_X" x_In), not through the managers' own save code, so a manager that
// saves the wrong field is caught rather than agreed with.
#include "reliability/progress_checks.h"

#include <algorithm>
#include <cctype>
#include <random>

#include "inventory/item_manager.h"
#include "puzzles/button_pass_manager.h"
#include "shell/save_keys.h"
#include "views/move_manager.h"
#include "views/view_table.h"

namespace yashiki::reliability {

namespace {

// A progress index counts MoveManager's keys first and ItemManager's after them; arrays of type
// Progress, the reader's refs_ and progress_key all rely on this one order.
constexpr std::size_t kMoveKeys = save_keys::kMoveManager.size();
static_assert(kMoveKeys + save_keys::kItemManager.size() == kProgressKeys);
// The lock flags are MoveManager's first 25 keys, the item states ItemManager's first 30.
constexpr std::size_t kLockFlags = 25;
constexpr std::size_t kFirstItemState = kMoveKeys;
// Flags no play sets: t18open … t25open and kakure_In.
constexpr std::size_t kFirstUnplayedFlag = 17;
// The index just after the lock flags, 0 to 24, so the unplayed flags form one unbroken run from
// 17 to 25 and set_by_play needs only two comparisons.
constexpr std::size_t kKakure = 25;

// Whether play ever sets the field: all but t18open … t25open and kakure_In.
bool set_by_play(std::size_t index) {
    return index < kFirstUnplayedFlag || index > kKakure;
}

// Flags that may go from 0 to 1 but not back, in two separate index ranges. The keys outside them
// may drop to 0 again, so check_kept passes over them.
bool is_kept_flag(std::size_t index) {
    return index < kLockFlags ||
           (index >= kFirstItemState && index < kFirstItemState + ItemManager::kItems);
}

std::string lower(std::string_view text) {
    std::string result(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold.
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

bool starts_with_then_digits(std::string_view name, std::string_view prefix,
                             std::string_view suffix) {
    if (!name.starts_with(prefix) || !name.ends_with(suffix)) return false;
    // The subtraction cannot wrap as long as prefix and suffix cannot overlap in a name. That
    // holds for "T" with "OPEN" and for an empty suffix; check it before adding another pair.
    std::string_view digits =
        name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    // all_of is true for an empty range, so the emptiness test is what keeps a name without
    // digits, such as "TOPEN", from matching.
    return !digits.empty() && std::all_of(digits.begin(), digits.end(),
                                          [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Where a key's value lives: an int field called `name`, or, when `element` is true, position
// `index` of the list called `name`.
struct FieldName {
    std::string name;
    bool element = false;
    std::size_t index = 0;
};

FieldName field_of_key(std::string_view key) {
    std::string_view name = key.substr(std::string_view("KEY_").size());
    if (starts_with_then_digits(name, "T", "OPEN")) return {lower(name)};
    // Not passed through lower(), since the field keeps its capital I; 8 is the length of
    // "HAVEITEM", so "HAVEITEM7" gives "haveItem7".
    if (starts_with_then_digits(name, "HAVEITEM", ""))
        return {"haveItem" + std::string(name.substr(8))};
    // For "PANEL2B" the first six characters match as "PANEL" and a digit, name[5] gives
    // "Panel2_In" and 'B' - 'A' gives element 1. A last character below 'A' wraps to a huge index,
    // which the size check in bind rejects.
    if (name.size() == 7 && starts_with_then_digits(name.substr(0, 6), "PANEL", ""))
        return {"Panel" + std::string(1, name[5]) + "_In", true,
                static_cast<std::size_t>(name[6] - 'A')};
    return {lower(name) + "_In"};
}

// One name serves for both the scene object and its component, so null means that either of them
// was not found.
Component* manager(const Game& game, std::string_view name) {
    SceneObject* object = game.find_object(name);
    return object == nullptr ? nullptr : object->component(name);
}

// The kind is compared before the typed access, so a field that changed its type comes back as
// null. T and `kind` must agree at the call; nothing here checks that they do.
template <class T>
T* field(Component& component, std::string_view name, FieldKind kind) {
    const FieldDesc* desc = component.type().field(name);
    if (desc == nullptr || desc->kind != kind) return nullptr;
    return &desc->of<T>(component);
}

std::string value_text(std::string_view key, int value) {
    return std::string(key) + " = " + std::to_string(value);
}

}  // namespace

std::string_view progress_key(std::size_t index) {
    return index < kMoveKeys ? save_keys::kMoveManager.at(index)
                             : save_keys::kItemManager.at(index - kMoveKeys);
}

// Looks up each field by name once and keeps pointers to them, so that read() only dereferences.
// The reader must therefore not outlive the components it was bound to; bind again after the scene
// is rebuilt.
Expected<ProgressReader> ProgressReader::bind(const Game& game) {
    Component* move = manager(game, "MoveManager");
    Component* items = manager(game, "ItemManager");
    Component* puzzles = manager(game, "ButtonPassManager");
    if (move == nullptr || items == nullptr || puzzles == nullptr)
        return Error{"the scene lacks one of MoveManager, ItemManager, ButtonPassManager"};
    ProgressReader reader;
    for (std::size_t i = 0; i < kProgressKeys; ++i) {
        Component& owner = i < kMoveKeys ? *move : *items;
        const FieldName name = field_of_key(progress_key(i));
        FieldRef& ref = reader.refs_[i];
        if (name.element) {
            ref.list = field<IntList>(owner, name.name, FieldKind::IntList);
            ref.element = name.index;
        } else {
            ref.field = field<int>(owner, name.name, FieldKind::Int);
        }
        // A key passes with either an int field or a list long enough for its element:
        // "KEY_PANEL2B" needs a list of at least two.
        if (ref.field == nullptr && (ref.list == nullptr || ref.list->size() <= ref.element))
            return Error{std::string(progress_key(i)) + " mirrors no field " + name.name};
    }
    reader.wall_ = field<std::string>(*move, "wallNo", FieldKind::String);
    reader.hint_page_ = field<int>(*move, "KouryakuPage_In", FieldKind::Int);
    reader.selected_slot_ = field<int>(*items, "item_Flame_Set", FieldKind::Int);
    reader.button_no_ = field<int>(*puzzles, "buttonNo", FieldKind::Int);
    if (!reader.wall_ || !reader.hint_page_ || !reader.selected_slot_ || !reader.button_no_)
        return Error{"a manager lacks wallNo, KouryakuPage_In, item_Flame_Set or buttonNo"};
    return reader;
}

FrameState ProgressReader::read() const {
    FrameState state;
    for (std::size_t i = 0; i < kProgressKeys; ++i) {
        const FieldRef& ref = refs_[i];
        // After a successful bind, a null `field` means that the key is a list element.
        state.fields[i] = ref.field != nullptr ? *ref.field : ref.list->at(ref.element);
    }
    state.wall = *wall_;
    state.button_no = *button_no_;
    state.hint_page = *hint_page_;
    state.selected_slot = *selected_slot_;
    return state;
}

std::string check_flags(const Progress& fields) {
    for (std::size_t i = 0; i < kProgressKeys; ++i) {
        if (fields[i] != 0 && fields[i] != 1)
            return value_text(progress_key(i), fields[i]) + ", not 0 or 1";
        // Only a value of 1 can get here, since others were reported above. KEY_T20OPEN has index
        // 19, within the unplayed run, so a 1 there is reported.
        if (!set_by_play(i) && fields[i] != 0)
            return value_text(progress_key(i), fields[i]) + ", though no play sets it";
    }
    return {};
}

// Both ends of each range are allowed. The limits in the messages are written out as text, so
// change them together with the constants.
std::string check_ranges(const FrameState& state) {
    if (find_view(state.wall) == nullptr) return "wallNo \"" + state.wall + "\" is not a view";
    if (state.button_no < 0 || state.button_no > 6)
        return "buttonNo = " + std::to_string(state.button_no) + ", not within 0 to 6";
    if (state.hint_page < 0 || state.hint_page > MoveManager::kLastHintPage)
        return "KouryakuPage_In = " + std::to_string(state.hint_page) + ", not within 0 to 36";
    if (state.selected_slot < 0 || state.selected_slot > ItemManager::kSlots)
        return "item_Flame_Set = " + std::to_string(state.selected_slot) + ", not within 0 to 10";
    return {};
}

std::string check_store_holds(const StoreValues& store, const Progress& fields) {
    for (std::size_t i = 0; i < kProgressKeys; ++i) {
        const auto found = store.find(progress_key(i));
        if (found == store.end()) return std::string(progress_key(i)) + " is not in the store";
        if (found->second != fields[i])
            return "the store holds " + value_text(found->first, found->second) +
                   " but the field is " + std::to_string(fields[i]);
    }
    const auto date = store.find(save_keys::kDate2);
    if (date == store.end() || date->second != 1) return "the store lacks KEY_DATE2 = 1";
    // Every progress key and the date have been found by now, so a larger size can only mean a key
    // that belongs to neither.
    if (store.size() != kProgressKeys + 1)
        return "the store holds " + std::to_string(store.size()) + " keys, not 91";
    return {};
}

// The stick's flag saved without its handle, by a quit during its sequence:
// the scene start hands the handle over (ItemManager::finish_interrupted_sequences).
bool handed_over_at_start(const Progress& stored, std::size_t key) {
    // A handle already stored as 1 needs no handing over, so the case is limited to KEY_HAVEITEM9
    // not being 1 while KEY_BOU is.
    if (progress_key(key) != "KEY_HAVEITEM9" || stored[key] == 1) return false;
    for (std::size_t i = 0; i < kProgressKeys; ++i)
        if (progress_key(i) == "KEY_BOU") return stored[i] == 1;
    return false;
}

std::string check_resumed(const StoreValues& store, const Progress& fields) {
    const Progress stored = stored_progress(store);
    for (std::size_t i = 0; i < kProgressKeys; ++i) {
        // The conditional applies to the whole `||`. A stored 0 for KEY_HAVEITEM9 is expected as 1
        // when KEY_BOU is 1; any other stored value but 1, or a missing key, is expected as 0.
        const int expected = stored[i] == 1 || handed_over_at_start(stored, i) ? 1 : 0;
        if (fields[i] != expected)
            return "resumed with " + value_text(progress_key(i), fields[i]) + " from a stored " +
                   std::to_string(stored[i]);
    }
    return {};
}

// Compares two stored states and reports the first loss in key order. Gains pass, and since
// stored_progress reads a missing key as 0, a wiped store counts as a loss of every kept flag that
// was 1.
std::string check_kept(const Progress& before, const Progress& after) {
    for (std::size_t i = 0; i < kProgressKeys; ++i) {
        if (is_kept_flag(i) && before[i] == 1 && after[i] == 0)
            return std::string(progress_key(i)) + " went from 1 back to 0";
    }
    return {};
}

std::string check_saved_frame(const StoreValues& store) {
    for (const auto& [key, value] : store)
        if (value != 0 && value != 1) return value_text(key, value) + ", not 0 or 1";
    const bool dated = store.contains(save_keys::kDate2);
    const auto progress =
        static_cast<std::size_t>(std::count_if(store.begin(), store.end(), [](const auto& entry) {
            return entry.first != save_keys::kDate2;
        }));
    // An empty store and one with only the date both pass, as neither holds part of a frame's
    // progress.
    if (store.empty() || (dated && progress == 0)) return {};
    if (!dated || progress != kProgressKeys || store.size() != kProgressKeys + 1)
        return std::to_string(store.size()) + " keys" + (dated ? "" : " without KEY_DATE2") +
               ": not those of a completed frame";
    // The right count does not prove the right names: one unknown key in place of a progress key
    // would still give the expected size.
    for (std::size_t i = 0; i < kProgressKeys; ++i)
        if (!store.contains(progress_key(i)))
            return std::string(progress_key(i)) + " is missing from a completed frame";
    return {};
}

// Values are copied as they are, so a stored 2 stays 2 for the checks to judge.
Progress stored_progress(const StoreValues& store) {
    Progress stored{};
    for (std::size_t i = 0; i < kProgressKeys; ++i) {
        const auto found = store.find(progress_key(i));
        stored[i] = found == store.end() ? 0 : found->second;
    }
    return stored;
}

StoreValues part_way_save(std::uint32_t seed) {
    std::mt19937 random(seed);
    std::bernoulli_distribution set(0.5);
    StoreValues saved{{std::string(save_keys::kDate2), 1}};
    for (std::size_t i = 0; i < kProgressKeys; ++i) {
        // Unplayed flags are written as 0 without drawing a random number, so a change to
        // set_by_play shifts what each seed produces. Every key is written, which makes the result
        // a completed frame to check_saved_frame.
        saved[std::string(progress_key(i))] = set_by_play(i) && set(random) ? 1 : 0;
    }
    return saved;
}

}  // namespace yashiki::reliability
