#pragma once

#include "engine/board/check_geometry.h"
#include "engine/board/legal_moves.h"

// Whether side s, not in check, mates with one move: a check the enemy has no legal answer to.
// A pawn drop that would mate counts only where the rules allow it, as the moves leave it out.
// The search asks this at nearly every node, and nearly every check leaves the king a square to
// step to, which square sets show without playing the check out: for drops, the squares a piece
// must be dropped on to cover them all.
inline bool MatesInOne(const SearchBoard& b, int s, const RuleSet& rules)
{
    const int k = b.king[SideIndex(-s)];
    Bitboard flights = 0;
    bool flightsKnown = false; // most positions have no check at all
    const auto kingFlights = [&] {
        if (!flightsKnown) {
            flights = KingFlights(b, s, k);
            flightsKnown = true;
        }
        return flights;
    };
    return AnyLegalCheck(
        b, s, rules,
        [&](const SearchMove& m) {
            return !KingSurelyStepsAway(b, s, m, PlacedType(b, s, m), k, kingFlights())
                && !HasLegalMove(After(b, s, m), -s, rules);
        },
        [&](int type) { return CoveringSquares(s, type, kingFlights(), Occupied(b) & ~Bit(k)); });
}
