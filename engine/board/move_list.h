#pragma once

#include "legal_moves.h"

#include "rules/rule_set.h"

#include <cstdint>

// A fixed-size list of moves with ordering scores: no position has more legal moves than this.
struct MoveList {
    static constexpr int Capacity = 256;
    SearchMove moves[Capacity];
    int32_t scores[Capacity];
    int size = 0;

    void Add(const SearchMove& m) { moves[size++] = m; }
};

// Every legal move of side s under the rules.
inline void GenerateLegalMoves(const SearchBoard& b, int s, const RuleSet& rules, MoveList& list)
{
    list.size = 0;
    AnyLegalMove(b, s, rules, [&](const SearchMove& m) {
        list.Add(m);
        return false;
    });
}

// The legal moves of side s, not in check, that take a piece, promote or check, in the order the
// rules list them: what quiescence tries at its first ply.
inline void GenerateForcingMoves(const SearchBoard& b, int s, const RuleSet& rules, MoveList& list)
{
    list.size = 0;
    const CheckDetector checks(b, s, b.king[SideIndex(-s)]);
    const Bitboard enemy = b.side[SideIndex(-s)], far = Attacks.farRow[SideIndex(s)];
    AnyLegalMove(
        b, s, rules,
        [&](const SearchMove& m) {
            if ((m.dropType == 0 && (enemy & Bit(m.to)) != 0) || m.promote == 1
                || checks.Checks(m, PlacedType(b, s, m)))
                list.Add(m);
            return false;
        },
        [&](int from, int type) {
            const bool promotable = IsPromotable(type);
            if (checks.Uncovers(from) || (promotable && (Bit(from) & far) != 0))
                return AllSquares;
            return enemy | (promotable ? far : 0) | checks.AfterMoveFrom(type);
        },
        [&](int type) { return checks.From(type); });
}

// The legal moves of side s, not in check, that take a piece or promote: what quiescence tries.
inline void GenerateTacticalMoves(const SearchBoard& b, int s, MoveList& list)
{
    list.size = 0;
    const KingSafety safety = ReadKingSafety(b, s);
    const Bitboard enemy = b.side[SideIndex(-s)], far = Attacks.farRow[SideIndex(s)];
    for (Bitboard pieces = b.side[SideIndex(s)]; pieces != 0;) {
        const int from = PopLowest(pieces);
        const int type = b.code[from] * s;
        const bool mayPromote = IsPromotable(type) && (Bit(from) & far) != 0;
        const Bitboard to = SafeTargets(
            b, s, from, safety, mayPromote ? AllSquares : enemy | (IsPromotable(type) ? far : 0));
        for (Bitboard left = to; left != 0;) {
            const int square = PopLowest(left);
            const bool takes = (enemy & Bit(square)) != 0;
            AnyBoardTrial(type, s, from, square, [&](const SearchMove& m) {
                if (takes || m.promote == 1)
                    list.Add(m);
                return false;
            });
        }
    }
}
