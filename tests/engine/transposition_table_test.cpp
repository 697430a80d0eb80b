#include "engine/strong/transposition_table.h"

#include "tests/support/resident_memory.h"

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

// Nothing of the last game, and nothing that was never written, may read back as a position's
// entry, whether the clear maps fresh memory or zeroes pages already supplied.
TEST(TranspositionTable, StartsEmptyAndForgetsEverythingWhenCleared)
{
    for (const bool prepared : { false, true }) {
        SCOPED_TRACE(prepared ? "prepared" : "not prepared");
        TranspositionTable table(1);
        if (prepared)
            table.Prepare();
        TableEntry entry;
        for (uint64_t key = 1; key < 5000; ++key)
            ASSERT_FALSE(table.Probe(key * SomeKey, entry));

        table.NextSearch();
        table.Store(SomeKey, SomeEntry);
        ASSERT_TRUE(table.Probe(SomeKey, entry));
        ExpectSameEntry(entry, SomeEntry);

        table.Clear();
        EXPECT_FALSE(table.Probe(SomeKey, entry));
        table.NextSearch();
        table.Store(SomeKey, SomeEntry);
        ASSERT_TRUE(table.Probe(SomeKey, entry));
        ExpectSameEntry(entry, SomeEntry);
    }
}

// Hashfull counts this search's entries, whatever their bound, and none of an older search's.
TEST(TranspositionTable, HashfullCountsTheEntriesOfThisSearch)
{
    TranspositionTable table(1);
    table.NextSearch();
    EXPECT_EQ(table.Hashfull(), 0);
    TableEntry entry = SomeEntry;
    for (uint64_t key = 1; key <= 1 << 16; ++key) {
        entry.bound = Bound(1 + key % 3);
        table.Store(key * SomeKey, entry);
    }
    EXPECT_GT(table.Hashfull(), 500);
    table.NextSearch();
    EXPECT_EQ(table.Hashfull(), 0);
}

#ifdef __linux__
// The first write to a page of fresh memory can stall for longer than a short move may take, so
// the pages are supplied when asked, before a clock runs, and a new game's clear keeps them.
TEST(TranspositionTable, PrepareSuppliesEveryPageAndClearKeepsThem)
{
    constexpr long Megabytes = 64;
    const long before = ResidentBytes();
    TranspositionTable table(Megabytes);
    table.Prepare();
    EXPECT_GE(ResidentBytes() - before, (Megabytes - 1) << 20);

    table.NextSearch();
    table.Store(SomeKey, SomeEntry);
    table.Clear();
    EXPECT_GE(ResidentBytes() - before, (Megabytes - 1) << 20);
}
#endif

} // namespace
