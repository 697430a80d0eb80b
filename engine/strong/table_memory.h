#pragma once

#include <cstddef>
#include <memory>

// Zeroed memory for the transposition table. The system supplies its pages only as they are first
// written, so an engine program that only counts perft or answers usi never pays for them, and one
// about to play has them written before its clock runs (TranspositionTable::Prepare). Where the
// system offers them, the pages are large: a probe lands anywhere in the table, and with small
// pages nearly every probe also misses the address cache.
struct TableMemoryRelease {
    size_t bytes = 0;
    void operator()(void* memory) const;
};

using TableMemory = std::unique_ptr<void, TableMemoryRelease>;

// Throws std::bad_alloc when the memory cannot be had.
TableMemory AllocateTableMemory(size_t bytes);
