// Setting up the state a table row's conditions speak of: writing the integer
// a condition reads, and the values that make it hold or fail. The tests pick
// their states from the rows and check the outcome against what the row says.
#pragma once

#include <algorithm>
#include <set>
#include <vector>

#include "views/guards.h"

namespace yashiki::testing {

inline int& field_of(const Condition& c, MoveManager& move, ItemManager& items) {
    if (c.move != nullptr) return move.*c.move;
    if (c.item != nullptr) return items.*c.item;
    IntList& spots = items.*c.spots;
    if (spots.size() <= c.spot) spots.resize(c.spot + 1);
    return spots[c.spot];
}

// Whether the condition holds for the value, as the design reads it.
inline bool satisfied_by(const Condition& c, int value) {
    return c.equal ? value == c.value : value != c.value;
}

inline int satisfying(const Condition& c) {
    return c.equal ? c.value : c.value + 1;
}

inline int violating(const Condition& c) {
    return c.equal ? c.value + 1 : c.value;
}

inline bool same_field(const Condition& a, const Condition& b) {
    return a.move == b.move && a.item == b.item && a.spots == b.spots && a.spot == b.spot;
}

// The distinct integers a set of guards reads, each with the values worth trying.
struct FieldValues {
    Condition field;
    std::vector<int> values;
};

inline std::vector<FieldValues> fields_read(const std::vector<Guard>& guards) {
    std::vector<FieldValues> fields;
    for (const Guard& g : guards)
        for (std::size_t i = 0; i < g.count; ++i) {
            const Condition& c = g.all[i];
            auto it = std::find_if(fields.begin(), fields.end(),
                                   [&](const FieldValues& f) { return same_field(f.field, c); });
            if (it == fields.end()) it = fields.insert(fields.end(), {c, {0, 1}});
            for (int v : {c.value, c.value + 1})
                if (std::find(it->values.begin(), it->values.end(), v) == it->values.end())
                    it->values.push_back(v);
        }
    return fields;
}

// Every assignment of the fields' values, each as one value per field.
inline std::vector<std::vector<int>> assignments(const std::vector<FieldValues>& fields) {
    std::vector<std::vector<int>> all{{}};
    for (const FieldValues& f : fields) {
        std::vector<std::vector<int>> longer;
        for (const auto& partial : all)
            for (int v : f.values) {
                longer.push_back(partial);
                longer.back().push_back(v);
            }
        all = std::move(longer);
    }
    return all;
}

// Whether the guard holds under the assignment.
inline bool guard_holds(const Guard& g, const std::vector<FieldValues>& fields,
                        const std::vector<int>& values) {
    for (std::size_t i = 0; i < g.count; ++i) {
        const Condition& c = g.all[i];
        for (std::size_t f = 0; f < fields.size(); ++f)
            if (same_field(fields[f].field, c) && !satisfied_by(c, values[f])) return false;
    }
    return true;
}

}  // namespace yashiki::testing
