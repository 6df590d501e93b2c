/*
 * Checks how the table of custom tunings closes its gaps and finds room for a new record. A record
 * is a name and a data string at the same index of two parallel arrays, so datablankelim has to
 * move both together, while indexnew looks at the names alone. The helper fill builds tables with
 * chosen holes for both tests.
 */
#include "files/custom_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace files {
namespace {

// A table with a record in each listed slot, named after its slot ("R3" with data "3...").
void fill(CustomSlots& names, CustomSlots& data, const std::vector<int>& slots) {
    for (int slot : slots) {
        names[slot] = "R" + std::to_string(slot);
        // The slot number is part of the data too, so a name that moved without its data would
        // show. Slots from 10 up give nine characters, which compaction must carry unchanged.
        data[slot] = std::to_string(slot) + "3292692";
    }
}

TEST(CustomTable, DatablankelimMovesRecordsDownInOrder) {
    struct Row {
        const char* name;
        std::vector<int> occupied;
    };
    const Row rows[] = {
        {"empty", {}},
        {"already compact", {0, 1, 2}},
        {"hole before the last", {0, 1, 3}},
        {"only the last slot", {50}},
        {"scattered", {2, 5, 6, 20, 49, 50}},
        {"hole at the start of a full table",
         [] {
             // Slots 1 to the last are filled, so every record has to move down by one.
             std::vector<int> v;
             for (int i = 1; i < kCustomSlots; ++i) v.push_back(i);
             return v;
         }()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CustomSlots names, data;
        fill(names, data, row.occupied);
        datablankelim(names, data);
        for (std::size_t i = 0; i < names.size(); ++i) {
            SCOPED_TRACE("slot " + std::to_string(i));
            // The record at place i must be the i-th occupied one: with {2, 5, 6, 20, 49, 50},
            // slot 0 ends as R2 and slot 5 as R50. Slots past the count must be blank in both
            // arrays, or moved records would appear twice.
            if (i < row.occupied.size()) {
                EXPECT_EQ(names[i], "R" + std::to_string(row.occupied[i]));
                EXPECT_EQ(data[i], std::to_string(row.occupied[i]) + "3292692");
            } else {
                EXPECT_EQ(names[i], "");
                EXPECT_EQ(data[i], "");
            }
        }
    }
}

TEST(CustomTable, IndexnewFindsTheFirstEmptySlot) {
    CustomSlots names, data;
    EXPECT_EQ(indexnew(names), 0);
    fill(names, data, {0, 1, 3});
    EXPECT_EQ(indexnew(names), 2);
    for (std::string& name : names) name = "x";
    // A full table has no index to give, so the result is empty rather than a number past the end.
    EXPECT_EQ(indexnew(names), std::nullopt);
    names[50].clear();
    EXPECT_EQ(indexnew(names), 50);
}

}  // namespace
}  // namespace files
