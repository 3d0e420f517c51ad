// The open controls of the seventeen locks and the three lock chains.
#include <algorithm>

#include "views/lock_table.h"

namespace yashiki {

namespace {

constexpr bool is_view(std::string_view name) {
    return std::any_of(kViews.begin(), kViews.end(),
                       [&](const ViewRow& v) { return v.name == name; });
}

constexpr bool is_chain(int lock) {
    return std::any_of(kLockChains.begin(), kLockChains.end(),
                       [&](const LockChain& c) { return c.lock == lock; });
}

constexpr bool is_hotspot(std::string_view handler) {
    return std::any_of(kHotspotRows.begin(), kHotspotRows.end(),
                       [&](const HotspotRow& r) { return r.handler == handler; });
}

// Checked at compile time because handlers reach a lock by row index while flags and chains go by
// lock number: row 0 must hold lock 1, row 16 lock 17. A swapped or missing row stops the build.
constexpr bool locks_in_order_with_views_or_chains() {
    for (std::size_t i = 0; i < kLocks.size(); ++i) {
        const LockRow& row = kLocks[i];
        if (row.lock != static_cast<int>(i) + 1) return false;
        // A kByChain row needs an entry in kLockChains, or open_lock would take the plain path
        // with an empty view name. Other rows must name a view of the table, since Display leaves
        // the stage where it is for an unknown name.
        if (row.opened == kByChain ? !is_chain(row.lock) : !is_view(row.opened)) return false;
    }
    return true;
}

constexpr bool places_in_order_in_views() {
    for (std::size_t i = 0; i < kLockPlaces.size(); ++i) {
        const LockPlace& place = kLockPlaces[i];
        if (place.lock != static_cast<int>(i) + 1) return false;
        if (!is_view(place.closed) || !is_hotspot(place.hotspot)) return false;
    }
    return true;
}

static_assert(kLocks.size() == 17 && kLockPlaces.size() == 17, "seventeen locks");
static_assert(locks_in_order_with_views_or_chains(),
              "lock n is row n and opens to a view or by its chain");
static_assert(places_in_order_in_views(), "each lock sits in a view, entered by a hotspot");

}  // namespace

std::string open_control_name(int lock) {
    return std::string(kOpenControlPrefix) + std::to_string(lock);
}

// The result points into the constexpr table, so it stays valid for the whole run and is not to be
// freed.
const LockChain* chain_of(int lock) {
    auto it = std::find_if(kLockChains.begin(), kLockChains.end(),
                           [&](const LockChain& c) { return c.lock == lock; });
    return it == kLockChains.end() ? nullptr : &*it;
}

// A failed open control changes nothing, so the player may tap again.
void MoveManager::open_lock(std::size_t row) {
    const LockRow& lock = kLocks[row];
    int* code = puzzle_code();
    // Without a puzzle board code is null, and then only rows marked kCodeNotRead can pass. Lock 2
    // needs the board to read exactly 4.
    bool code_fits = lock.code == kCodeNotRead || (code != nullptr && *code == lock.code);
    if (lock_flag(lock.lock) != 0 || !code_fits || !holds(lock.further, *this, items())) return;
    // The flag stays 0 on this path until chain_second sets it. For lock 4 that is 1.5 + 2.5 = 4
    // seconds after the tap, and NoBack_In keeps the Back control covered meanwhile.
    if (const LockChain* chain = chain_of(lock.lock)) {
        invoke(chain->first, chain->first_after);
        play_field(lock.sound);
        if (code != nullptr) *code = 0;
        NoBack_In = 1;
        return;
    }
    wallNo = lock.opened;
    invoke("Display", kOpenedViewDelay);
    play_field(lock.sound);
    lock_flag(lock.lock) = 1;
    if (code != nullptr) *code = 0;
}

// The fade's midpoint moves the view past the lock, if the player is still at it.
void MoveManager::chain_first(std::size_t chain) {
    AAAFADE_0();
    invoke(kLockChains[chain].second, kLockChains[chain].second_after);
}

// Last step of a chain: only now does the lock count as open, and clearing NoBack_In gives Back to
// the player again.
void MoveManager::chain_second(std::size_t chain) {
    const LockChain& steps = kLockChains[chain];
    lock_flag(steps.lock) = 1;
    NoBack_In = 0;
    play_field(steps.second_sound);
}

}  // namespace yashiki
