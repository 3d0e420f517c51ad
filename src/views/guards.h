// Guards as data: the conditions on MoveManager's and ItemManager's integers
// that decide a hotspot's view and whether a lock opens.
//
// The tables write a condition as the design does, `t5open == 1` or
// `Isi_In[0] == 3`, with the terms of guard_terms; a guard holds when all of
// its conditions do. Tests and a solver read the same conditions.
#pragma once

#include <array>
#include <cstddef>

#include "inventory/item_manager.h"
#include "views/move_manager.h"

namespace yashiki {

struct Condition {
    int MoveManager::*move = nullptr;
    int ItemManager::*item = nullptr;
    IntList ItemManager::*spots = nullptr;
    std::size_t spot = 0;
    bool equal = true;  // == or !=
    int value = 0;
};

struct Guard {
    std::array<Condition, 3> all{};
    std::size_t count = 0;
};

// The guard with no condition.
inline constexpr Guard always{};

template <class... C>
constexpr Guard when(C... conditions) {
    static_assert(sizeof...(C) >= 1 && sizeof...(C) <= 3, "a guard has one to three conditions");
    return Guard{{conditions...}, sizeof...(C)};
}

// The integer a condition reads. A missing inventory, or a board shorter than
// the spot, reads 0: nothing held, nothing placed.
int read(const Condition& condition, const MoveManager& move, const ItemManager* items);
bool holds(const Condition& condition, const MoveManager& move, const ItemManager* items);
bool holds(const Guard& guard, const MoveManager& move, const ItemManager* items);

namespace guard_terms {

struct MoveInt {
    int MoveManager::*field;
    constexpr Condition operator==(int v) const { return {.move = field, .value = v}; }
    constexpr Condition operator!=(int v) const {
        return {.move = field, .equal = false, .value = v};
    }
};

struct ItemInt {
    int ItemManager::*field;
    constexpr Condition operator==(int v) const { return {.item = field, .value = v}; }
    constexpr Condition operator!=(int v) const {
        return {.item = field, .equal = false, .value = v};
    }
};

struct Spot {
    IntList ItemManager::*spots;
    std::size_t index;
    constexpr Condition operator==(int v) const {
        return {.spots = spots, .spot = index, .value = v};
    }
    constexpr Condition operator!=(int v) const {
        return {.spots = spots, .spot = index, .equal = false, .value = v};
    }
};

struct Board {
    IntList ItemManager::*spots;
    constexpr Spot operator[](std::size_t index) const { return {spots, index}; }
};

inline constexpr MoveInt t1open{&MoveManager::t1open};
inline constexpr MoveInt t2open{&MoveManager::t2open};
inline constexpr MoveInt t3open{&MoveManager::t3open};
inline constexpr MoveInt t4open{&MoveManager::t4open};
inline constexpr MoveInt t5open{&MoveManager::t5open};
inline constexpr MoveInt t6open{&MoveManager::t6open};
inline constexpr MoveInt t7open{&MoveManager::t7open};
inline constexpr MoveInt t8open{&MoveManager::t8open};
inline constexpr MoveInt t9open{&MoveManager::t9open};
inline constexpr MoveInt t10open{&MoveManager::t10open};
inline constexpr MoveInt t11open{&MoveManager::t11open};
inline constexpr MoveInt t12open{&MoveManager::t12open};
inline constexpr MoveInt t13open{&MoveManager::t13open};
inline constexpr MoveInt t14open{&MoveManager::t14open};
inline constexpr MoveInt t16open{&MoveManager::t16open};
inline constexpr MoveInt t17open{&MoveManager::t17open};
inline constexpr MoveInt door{&MoveManager::door};
inline constexpr MoveInt sakura_In{&MoveManager::sakura_In};

inline constexpr ItemInt item_Flame_Set{&ItemManager::item_Flame_Set};
inline constexpr ItemInt haveItem2{&ItemManager::haveItem2};
inline constexpr ItemInt haveItem14{&ItemManager::haveItem14};
inline constexpr ItemInt haveItem15{&ItemManager::haveItem15};
inline constexpr ItemInt haveItem18{&ItemManager::haveItem18};
inline constexpr ItemInt haveItem23{&ItemManager::haveItem23};
inline constexpr ItemInt key_In{&ItemManager::key_In};
inline constexpr ItemInt key2_In{&ItemManager::key2_In};
inline constexpr ItemInt kumi_In{&ItemManager::kumi_In};
inline constexpr ItemInt monaka_In{&ItemManager::monaka_In};

inline constexpr Board Isi_In{&ItemManager::Isi_In};
inline constexpr Board Set_In{&ItemManager::Set_In};

}  // namespace guard_terms

}  // namespace yashiki
