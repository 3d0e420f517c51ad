// A freshly built ItemManager: integers at 0 and arrays at their default sizes,
// which a scene may replace with its own.
#include <gtest/gtest.h>

#include <string_view>

#include "inventory/item_manager.h"

namespace yashiki {

namespace {

// Turns the kind, known only at run time, into the list type that `of` needs as its template
// argument. A field that is not one of the three list kinds gives 0, and since the table below
// expects no size of 0, a row naming such a field fails.
std::size_t size_of(Component& c, const FieldDesc& f) {
    switch (f.kind) {
        case FieldKind::IntList:
            return f.of<IntList>(c).size();
        case FieldKind::ObjectList:
            return f.of<ObjectList>(c).size();
        case FieldKind::PictureList:
            return f.of<PictureList>(c).size();
        default:
            return 0;
    }
}

TEST(ItemModel, ArraysStartWithTheirDefaultSizes) {
    struct Sized {
        std::string_view field;
        std::size_t size;
    };
    const Sized sizes[] = {
        {"Set_In", 6},    {"Set_Go", 6},        {"Isi_In", 6},     {"Isi_Go", 6},
        {"Isi_Sp1", 4},   {"Isi_Sp2", 4},       {"Isi_Sp3", 4},    {"Isi_Sp4", 4},
        {"Isi_Sp5", 4},   {"Isi_Sp6", 4},       {"Panel1_In", 3},  {"Panel2_In", 3},
        {"Panel1_Go", 3}, {"Panel1Hiki_Go", 3}, {"Panel2_Go", 3},  {"Panel2Hiki_Go", 3},
        {"Bou_Go", 5},    {"Ue_Go", 5},         {"Item_Kesi", 10}, {"item1", 5},
        {"item2", 5},     {"item3", 5},         {"item4", 5},      {"item5", 5},
        {"item6", 5},     {"item7", 5},         {"item8", 5},      {"item9", 5},
        {"item10", 5},    {"about_Item", 40},
    };
    ItemManager items;
    for (const Sized& s : sizes) {
        const FieldDesc* f = ItemManager::type_info().field(s.field);
        // This has to stop the test, because the next line dereferences the descriptor. The
        // streamed name tells which row failed.
        ASSERT_NE(f, nullptr) << s.field;
        EXPECT_EQ(size_of(items, *f), s.size) << s.field;
    }
}

TEST(ItemModel, EveryIntegerAndEveryArrayElementStartsAtZero) {
    ItemManager items;
    // Counting keeps the loop from passing when the type table lists no integers at all, and a
    // field added or dropped changes the total: 30 + 27 + 1 + 1 = 59.
    int integers = 0;
    for (const FieldDesc& f : ItemManager::type_info().fields) {
        if (f.kind == FieldKind::Int) {
            EXPECT_EQ(f.of<int>(items), 0) << f.name;
            ++integers;
        }
        // Plain integers reach this line as well and are skipped here, as are the object and
        // picture lists.
        if (f.kind != FieldKind::IntList) continue;
        for (int v : f.of<IntList>(items)) {
            EXPECT_EQ(v, 0) << f.name;
        }
    }
    // 30 item states, 27 story flags, the selected slot and the close-up's gate.
    EXPECT_EQ(integers, 59);
}

}  // namespace

}  // namespace yashiki
