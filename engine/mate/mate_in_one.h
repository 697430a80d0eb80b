#pragma once

#include "engine/board/legal_moves.h"

// Whether side s, not in check, mates with one move: a check the enemy has no legal answer to.
// A pawn drop that would mate counts only where the rules allow it, as the moves leave it out.
//
// The search asks this at nearly every node, and nearly every check leaves the king a square to
// step to. So each check is first held against what side s attacks with the enemy king lifted
// off the board (a king stepping back along a checking line stays on it), plus what the moved
// piece attacks where it lands: that covers every square side s attacks after the move, unless
// the move opens a line of its own slider, and a square of the king's outside it is a way out.
// Only the checks left are played out in full.
inline bool MatesInOne(const SearchBoard& b, int s, const RuleSet& rules)
{
    const int enemyKing = b.king[SideIndex(-s)];
    const Bitboard lifted = Occupied(b) & ~Bit(enemyKing);
    const Bitboard kingSquares = Attacks.step[0][King][enemyKing] & ~b.side[SideIndex(-s)];
    Bitboard reach = 0, sliderReach = 0;
    bool reachKnown = false;
    const auto kingSurelyEscapes = [&](const SearchMove& m) {
        if (!reachKnown) {
            const Bitboard own = b.side[SideIndex(s)];
            const Bitboard sliders
                = own & (b.type[Bishop] | b.type[Horse] | b.type[Rook] | b.type[Dragon]);
            reach = Reach(b, s, lifted);
            for (Bitboard pieces = sliders; pieces != 0;) {
                const int from = PopLowest(pieces);
                sliderReach |= PieceAttacks(b.code[from], from, lifted);
            }
            reachKnown = true;
        }
        const bool drop = m.dropType != 0;
        if (!drop && (sliderReach & Bit(m.from)) != 0)
            return false;
        const int placed
            = drop ? m.dropType : b.code[m.from] * s + (m.promote == 1 ? PromotionOffset : 0);
        const Bitboard occupied = (lifted & ~(drop ? 0 : Bit(m.from))) | Bit(m.to);
        return (kingSquares & ~(reach | PieceAttacks(placed * s, m.to, occupied))) != 0;
    };
    return AnyLegalCheck(b, s, rules, [&](const SearchMove& m) {
        return !kingSurelyEscapes(m) && !HasLegalMove(After(b, s, m), -s, rules);
    });
}
