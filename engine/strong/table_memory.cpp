/*
 * Hands out zeroed memory with a deleter that remembers its size: on Linux an anonymous mapping
 * with a large-page hint, freed by munmap, which needs that size; elsewhere calloc and free.
 */
#include "table_memory.h"

#include <cstdlib>
#include <new>

#ifdef __linux__
#include <sys/mman.h>

TableMemory AllocateTableMemory(size_t bytes)
{
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw std::bad_alloc();
    // Only a hint: without large pages the table works the same, a little slower.
    madvise(memory, bytes, MADV_HUGEPAGE);
    return TableMemory(memory, TableMemoryRelease { bytes });
}

void TableMemoryRelease::operator()(void* memory) const { munmap(memory, bytes); }

#else

TableMemory AllocateTableMemory(size_t bytes)
{
    // calloc zeroes the block, as the anonymous mapping does, since the table reads a zero slot as
    // empty.
    void* memory = std::calloc(bytes, 1);
    if (memory == nullptr)
        throw std::bad_alloc();
    return TableMemory(memory, TableMemoryRelease { bytes });
}

void TableMemoryRelease::operator()(void* memory) const { std::free(memory); }

#endif
