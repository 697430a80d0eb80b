#pragma once

#include "engine/board/legal_moves.h"

// Whether side s, not in check, mates with one move: a check the enemy has no legal answer to.
// A pawn drop that would mate counts only where the rules allow it, as the moves leave it out.
inline bool MatesInOne(const SearchBoard& b, int s, const RuleSet& rules)
{
    return AnyLegalCheck(
        b, s, rules, [&](const SearchMove& m) { return !HasLegalMove(After(b, s, m), -s, rules); });
}
