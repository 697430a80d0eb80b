#pragma once

#include "rules/pieces.h"

#include <bit>
#include <cstdint>

// A set of board squares, one bit each: the 25 squares fit in 32 bits.
using Bitboard = uint32_t;

inline constexpr int SquareCount = BoardSize * BoardSize;

// Squares are numbered column by column like the per-ply grids: (x, y) is 5 (x - 1) + (y - 1).
constexpr int SquareAt(int x, int y) { return (x - 1) * BoardSize + (y - 1); }
constexpr int XOf(int square) { return square / BoardSize + 1; }
constexpr int YOf(int square) { return square % BoardSize + 1; }
constexpr Bitboard Bit(int square) { return Bitboard(1) << square; }

// The number of squares in the set. Without the processor's own instruction, which the baseline
// x86-64 lacks, std::popcount becomes a call into the compiler's library; the evaluation counts
// a dozen sets a node, so the count is done here in a few inline steps.
constexpr int PopCount(Bitboard set)
{
#ifdef __POPCNT__
    return std::popcount(set);
#else
    set = set - ((set >> 1) & 0x55555555u);
    set = (set & 0x33333333u) + ((set >> 2) & 0x33333333u);
    set = (set + (set >> 4)) & 0x0F0F0F0Fu;
    return int((set * 0x01010101u) >> 24);
#endif
}

// Removes the lowest square of a non-empty set and returns it.
inline int PopLowest(Bitboard& set)
{
    const int square = std::countr_zero(set);
    set &= set - 1;
    return square;
}
