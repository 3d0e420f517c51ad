// MoveManager's 27 saved fields: read once at scene start, written every frame.
#include <algorithm>

#include "platform/runtime.h"
#include "shell/save_keys.h"
#include "views/move_manager.h"

namespace yashiki {

namespace {

// The fields in the order of their keys: the 25 lock flags, kakure_In, sakura_In.
constexpr std::array<int MoveManager::*, 27> saved_fields() {
    std::array<int MoveManager::*, 27> fields{};
    std::copy(kLockFlags.begin(), kLockFlags.end(), fields.begin());
    fields[25] = &MoveManager::kakure_In;
    fields[26] = &MoveManager::sakura_In;
    return fields;
}

constexpr auto kSavedFields = saved_fields();
static_assert(kSavedFields.size() == save_keys::kMoveManager.size());

}  // namespace

void MoveManager::load_saved_fields() {
    SaveStore& store = runtime().store();
    for (std::size_t i = 0; i < kSavedFields.size(); ++i)
        if (store.get(save_keys::kMoveManager[i], 0) == 1) this->*kSavedFields[i] = 1;
}

void MoveManager::save_fields() {
    SaveStore& store = runtime().store();
    for (std::size_t i = 0; i < kSavedFields.size(); ++i)
        store.set(save_keys::kMoveManager[i], this->*kSavedFields[i]);
}

}  // namespace yashiki
