#include "evaluation.h"

#include "eval_features.h"
#include "eval_weights.h"

#include "engine/board/hash.h"

#include <algorithm>

namespace {

using namespace EvalFeature;

// The weights gathered by what the evaluation looks up, so that a feature costs one addition
// rather than a walk. The piece tables carry Sente's signs; the rest are the side's own.
struct EvalTables {
    int32_t pieceSquare[2 * PieceTypeCount + 1][SquareCount]; // [code + PieceTypeCount][square]
    int32_t kingRelative[PieceTypeCount + 1][2][OffsetCount]; // [type][own, enemy king][offset]
    int32_t hand[HandTypeCount + 1][MaxOfAKind + 1]; // Sente's, by count held
    int32_t pressure[MaxZoneAttacks + 1][MaxHeldCounted + 1];
    int32_t shelter[MaxShelter + 1];
    int32_t threatened[ThreatKinds][2][PieceTypeCount + 1]; // [threat][to move, other][type]
    int32_t control[SquareCount + 1];
    int32_t safeChecks[MaxSafeChecks + 1][2]; // [count][to move, other]
    int32_t escapes[MaxEscapes + 1][2]; // [count][to move, other]
    int32_t mobility[PieceTypeCount + 1][MaxMobility + 1];
};

constexpr EvalTables BuildEvalTables()
{
    EvalTables t {};
    for (int type = Pawn; type <= PieceTypeCount; ++type) {
        for (int square = 0; square < SquareCount; ++square) {
            for (const int s : { Sente, Gote })
                t.pieceSquare[type * s + PieceTypeCount][square] = s
                    * (EvalWeights[BoardPiece + type]
                        + EvalWeights[Placement + type * SquareCount + OwnView(s, square)]);
        }
        for (int which = 0; which < 2; ++which)
            for (int offset = 0; offset < OffsetCount; ++offset)
                t.kingRelative[type][which][offset]
                    = EvalWeights[KingRelative + (type * 2 + which) * OffsetCount + offset];
        for (int threat = 0; threat < ThreatKinds; ++threat)
            for (const bool toMove : { true, false })
                t.threatened[threat][toMove ? 0 : 1][type]
                    = EvalWeights[ThreatenedFeature(threat, toMove, type)];
        for (int n = 0; n <= MaxMobility; ++n)
            t.mobility[type][n] = EvalWeights[Mobility + type * (MaxMobility + 1) + n];
    }
    for (int type = Pawn; type <= HandTypeCount; ++type)
        for (int count = 1; count <= MaxOfAKind; ++count)
            t.hand[type][count] = t.hand[type][count - 1]
                + EvalWeights[HandPiece + (type - 1) * MaxHandCount + std::min(count, MaxHandCount)
                    - 1];
    for (int a = 0; a <= MaxZoneAttacks; ++a)
        for (int h = 0; h <= MaxHeldCounted; ++h)
            t.pressure[a][h] = EvalWeights[KingPressure + a * (MaxHeldCounted + 1) + h];
    for (int n = 0; n <= MaxShelter; ++n)
        t.shelter[n] = EvalWeights[KingShelter + n];
    for (int n = 0; n <= SquareCount; ++n)
        t.control[n] = EvalWeights[Control + n];
    for (int toMove = 0; toMove < 2; ++toMove) {
        for (int n = 0; n <= MaxSafeChecks; ++n)
            t.safeChecks[n][toMove] = EvalWeights[SafeDropChecks + n * 2 + toMove];
        for (int n = 0; n <= MaxEscapes; ++n)
            t.escapes[n][toMove] = EvalWeights[KingEscapes + n * 2 + toMove];
    }
    return t;
}

constexpr EvalTables Tables = BuildEvalTables();

// The terms of side s's piece on the square besides its value and placement: where it stands
// from the kings, and whether it is threatened.
int32_t PieceTerms(
    const SearchBoard& b, int s, int owner, int type, int square, const SideAttacks (&attacks)[2])
{
    int32_t score = 0;
    const int ownKing = b.king[SideIndex(owner)], enemyKing = b.king[SideIndex(-owner)];
    if (ownKing >= 0)
        score += Tables.kingRelative[type][0][KingOffset(owner, ownKing, square)];
    if (enemyKing >= 0)
        score += Tables.kingRelative[type][1][KingOffset(owner, enemyKing, square)];
    const int threat
        = ThreatTo(type, square, attacks[SideIndex(owner)], attacks[SideIndex(-owner)]);
    if (threat != ThreatKinds)
        score += Tables.threatened[threat][owner == s ? 0 : 1][type];
    return score * owner;
}

// The king terms of side s, its control of the board and its hand's weight in the attack: its
// pressure on the enemy king and the checks it can drop there, the shelter of its own and where
// it can step.
int32_t SideTerms(const SearchBoard& b, int s, bool toMove, Bitboard occupied,
    const SideAttacks& own, const SideAttacks& enemy)
{
    const Bitboard reach = own.all;
    const uint8_t* hand = b.hand[SideIndex(s)];
    int held = 0;
    for (int type = Pawn; type <= HandTypeCount; ++type)
        held += hand[type];
    int32_t score = Tables.control[PopCount(reach)];
    const int enemyKing = b.king[SideIndex(-s)], ownKing = b.king[SideIndex(s)];
    if (enemyKing >= 0) {
        const int attacked = PopCount(reach & Attacks.near[enemyKing]);
        score
            += Tables.pressure[std::min(attacked, MaxZoneAttacks)][std::min(held, MaxHeldCounted)];
    }
    if (ownKing >= 0) {
        const Bitboard beside = Attacks.near[ownKing] & ~Bit(ownKing) & b.side[SideIndex(s)];
        score += Tables.shelter[std::min(PopCount(beside), MaxShelter)];
        score += Tables.escapes[PopCount(EscapesOf(b, s, enemy))][toMove ? 0 : 1];
    }
    const int checks = PopCount(SafeDropChecksOf(b, s, occupied, own, enemy));
    return score + Tables.safeChecks[std::min(checks, MaxSafeChecks)][toMove ? 0 : 1];
}

} // namespace

int32_t Evaluate(const SearchBoard& b, int s)
{
    const Bitboard occupied = Occupied(b);
    int32_t score = 0;
    SideAttacks attacks[2];
    for (const int side : { Sente, Gote })
        attacks[SideIndex(side)] = AttacksOf(b, side, occupied, [&](int type, Bitboard reach) {
            score += side * Tables.mobility[type][MobilityOf(b, side, reach)];
        });
    for (Bitboard pieces = occupied; pieces != 0;) {
        const int square = PopLowest(pieces);
        const int code = b.code[square], owner = SideOf(code);
        score += Tables.pieceSquare[code + PieceTypeCount][square]
            + PieceTerms(b, s, owner, code * owner, square, attacks);
    }
    for (int type = Pawn; type <= HandTypeCount; ++type)
        score += Tables.hand[type][b.hand[0][type]] - Tables.hand[type][b.hand[1][type]];
    score += SideTerms(b, Sente, s == Sente, occupied, attacks[0], attacks[1])
        - SideTerms(b, Gote, s == Gote, occupied, attacks[1], attacks[0]);
    score += EvalWeights[Tempo] * s;
    return score * s;
}
