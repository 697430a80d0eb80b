#include "engine/strong/transposition_table.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

constexpr uint64_t SomeKey = 0x9e3779b97f4a7c15ULL;
const TableEntry SomeEntry { Pack(SearchMove { 12, 7, 0, 1 }), -345, 120, 9, Bound::Lower };

void ExpectSameEntry(const TableEntry& a, const TableEntry& b)
{
    EXPECT_EQ(a.move, b.move);
    EXPECT_EQ(a.score, b.score);
    EXPECT_EQ(a.eval, b.eval);
    EXPECT_EQ(a.depth, b.depth);
    EXPECT_EQ(a.bound, b.bound);
}

// The table's memory comes fresh from the system on every clear: nothing of the last game, and
// nothing that was never written, may read back as a position's entry.
TEST(TranspositionTable, StartsEmptyAndForgetsEverythingWhenCleared)
{
    TranspositionTable table(1);
    TableEntry entry;
    for (uint64_t key = 1; key < 5000; ++key)
        ASSERT_FALSE(table.Probe(key * SomeKey, entry));

    table.Store(SomeKey, SomeEntry);
    ASSERT_TRUE(table.Probe(SomeKey, entry));
    ExpectSameEntry(entry, SomeEntry);

    table.Clear();
    EXPECT_FALSE(table.Probe(SomeKey, entry));
    table.Store(SomeKey, SomeEntry);
    ASSERT_TRUE(table.Probe(SomeKey, entry));
    ExpectSameEntry(entry, SomeEntry);
}

} // namespace
