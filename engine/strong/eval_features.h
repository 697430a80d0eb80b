#pragma once

#include "engine/board/attack_tables.h"
#include "engine/board/search_board.h"

#include <algorithm>
#include <array>
#include <cstdint>

// The strong search's evaluation is a weighted sum of these features, so that the weights can
// be fitted to game results by logistic regression (tools/tune) and the search and the tuner
// read the same definition. Every feature belongs to a side: it counts +1 for Sente and -1 for
// Gote, and the sum is Sente's score in centipawns.
namespace EvalFeature {

// A piece on the board, by type (the king's slot is unused: both sides always have one).
inline constexpr int BoardPiece = 0;
// The first and the second piece of a kind in hand: [type - 1][count - 1].
inline constexpr int HandPiece = BoardPiece + PieceTypeCount + 1;
inline constexpr int MaxHandCount = 2;
// Where a piece stands, as its owner sees the board: [type][square from the owner's side].
inline constexpr int Placement = HandPiece + HandTypeCount * MaxHandCount;
// Where a piece stands from its own king and from the enemy king, as its owner sees the board:
// [type][own king, enemy king][offset]. Guards belong beside their king, attackers near the
// other, wherever the kings have gone.
inline constexpr int OffsetSpan = 2 * BoardSize - 1;
inline constexpr int OffsetCount = OffsetSpan * OffsetSpan;
inline constexpr int KingRelative = Placement + (PieceTypeCount + 1) * SquareCount;
// Pressure on the enemy king: squares of its 3 x 3 zone the side attacks, against the pieces
// the side holds in hand, [attacked][held].
inline constexpr int MaxZoneAttacks = 8;
inline constexpr int MaxHeldCounted = 3;
inline constexpr int KingPressure = KingRelative + (PieceTypeCount + 1) * 2 * OffsetCount;
// The side's own pieces beside its king.
inline constexpr int MaxShelter = 5;
inline constexpr int KingShelter = KingPressure + (MaxZoneAttacks + 1) * (MaxHeldCounted + 1);
// A piece the enemy attacks and the side cannot afford to leave there: [threat][the side to
// move's, the other side's][type]. Whose move it is decides whether it can still be saved.
enum Threat : int { Undefended, ByLesserPiece, ThreatKinds };
inline constexpr int Threatened = KingShelter + MaxShelter + 1;
// The squares the side attacks, its control of the board.
inline constexpr int Control = Threatened + ThreatKinds * 2 * (PieceTypeCount + 1);
// Checks the side could give by a drop on a square the enemy cannot take it on, or can take it
// on only with its king where the side defends it: [count][the side to move's, the other's].
// With pieces in hand, a king open to such drops is close to a mating net.
inline constexpr int MaxSafeChecks = 6;
inline constexpr int SafeDropChecks = Control + SquareCount + 1;
// The squares the side's king can step to, [count][the side to move's, the other's].
inline constexpr int MaxEscapes = 8;
inline constexpr int KingEscapes = SafeDropChecks + (MaxSafeChecks + 1) * 2;
// The squares each piece reaches that its own side does not hold: [type][count].
inline constexpr int MaxMobility = 12;
inline constexpr int Mobility = KingEscapes + (MaxEscapes + 1) * 2;
// The side to move.
inline constexpr int Tempo = Mobility + (PieceTypeCount + 1) * (MaxMobility + 1);
inline constexpr int Count = Tempo + 1;

// The square as side s sees it: Gote's view turns the board round.
constexpr int OwnView(int s, int square) { return s == Sente ? square : SquareCount - 1 - square; }

// [king][square]: where the square lies from the king's, as Sente sees the board. Looked up, as
// the evaluation asks it twice for every piece.
inline constexpr auto SenteKingOffsets = [] {
    std::array<std::array<uint8_t, SquareCount>, SquareCount> offsets {};
    for (int king = 0; king < SquareCount; ++king)
        for (int square = 0; square < SquareCount; ++square)
            offsets[size_t(king)][size_t(square)]
                = uint8_t((XOf(square) - XOf(king) + BoardSize - 1) * OffsetSpan
                    + (YOf(square) - YOf(king) + BoardSize - 1));
    return offsets;
}();

// Where the square lies from the king's, as side s sees the board.
constexpr int KingOffset(int s, int king, int square)
{
    const int offset = SenteKingOffsets[size_t(king)][size_t(square)];
    return s == Sente ? offset : OffsetCount - 1 - offset;
}

// Pieces by what they are worth in an exchange: a piece attacked by a cheaper one is lost even
// when defended. The king attacks as the dearest of all.
inline constexpr int ValueClassCount = 5;
inline constexpr int ValueClass[PieceTypeCount + 1] = {
    0, // unused
    0, // pawn
    1, 2, 2, 1, // silver, bishop, rook, gold
    4, // king
    1, 1, 3, 3, // tokin, promoted silver, horse, dragon
};

// What one side attacks: every square, and the squares attacked by its pieces cheaper than each
// value class.
struct SideAttacks {
    Bitboard all = 0;
    Bitboard cheaperThan[ValueClassCount] = {};
};

// onPiece(type, squares) hears of every piece of the side with the squares it attacks.
template <typename OnPiece>
SideAttacks AttacksOf(const SearchBoard& b, int s, Bitboard occupied, OnPiece&& onPiece)
{
    Bitboard byClass[ValueClassCount] = {};
    for (Bitboard pieces = b.side[SideIndex(s)]; pieces != 0;) {
        const int from = PopLowest(pieces);
        const int type = b.code[from] * s;
        const Bitboard reach = PieceAttacks(b.code[from], from, occupied);
        byClass[ValueClass[type]] |= reach;
        onPiece(type, reach);
    }
    SideAttacks a;
    for (int c = 0; c < ValueClassCount; ++c) {
        a.cheaperThan[c] = a.all;
        a.all |= byClass[c];
    }
    return a;
}

// Whether the piece of this type on the square, attacked by the enemy's pieces, is in danger,
// and how: ThreatKinds when it is not.
inline int ThreatTo(int type, int square, const SideAttacks& own, const SideAttacks& enemy)
{
    const Bitboard bit = Bit(square);
    if ((enemy.all & bit) == 0 || type == King)
        return ThreatKinds;
    if ((own.all & bit) == 0)
        return Undefended;
    return (enemy.cheaperThan[ValueClass[type]] & bit) != 0 ? ByLesserPiece : ThreatKinds;
}

// The squares where side s, dropping a piece it holds, checks the enemy king and keeps the piece:
// the enemy's pieces other than its king do not attack the square, and the king does not or the
// side defends it.
inline Bitboard SafeDropChecksOf(const SearchBoard& b, int s, Bitboard occupied,
    const SideAttacks& own, const SideAttacks& enemy)
{
    const int king = b.king[SideIndex(-s)];
    const uint8_t* hand = b.hand[SideIndex(s)];
    if (king < 0)
        return 0;
    Bitboard checks = 0;
    for (int type = Pawn; type <= HandTypeCount; ++type)
        if (hand[type] != 0) // a piece of side s checks from where the enemy's one would reach
            checks |= PieceAttacks(-type * s, king, occupied) & DropTargets(b, s, type);
    return checks & ~enemy.cheaperThan[ValueClass[King]] & (~enemy.all | own.all);
}

// The squares beside side s's king, which is on the board, that it can step to.
inline Bitboard EscapesOf(const SearchBoard& b, int s, const SideAttacks& enemy)
{
    return Attacks.step[0][King][b.king[SideIndex(s)]] & ~b.side[SideIndex(s)] & ~enemy.all;
}

// How many of the squares a piece of side s reaches its side does not hold, counted up to the most
// a piece can reach.
inline int MobilityOf(const SearchBoard& b, int s, Bitboard reach)
{
    return std::min(PopCount(reach & ~b.side[SideIndex(s)]), MaxMobility);
}

constexpr int ThreatenedFeature(int threat, bool toMove, int type)
{
    return Threatened + (threat * 2 + (toMove ? 0 : 1)) * (PieceTypeCount + 1) + type;
}

} // namespace EvalFeature

// Calls add(feature, sign) for every feature of the position with side s to move, sign +1 for
// Sente's and -1 for Gote's.
template <typename Add> void VisitEvalFeatures(const SearchBoard& b, int s, Add&& add)
{
    using namespace EvalFeature;
    const Bitboard occupied = Occupied(b);
    SideAttacks attacks[2];
    for (const int side : { Sente, Gote })
        attacks[SideIndex(side)] = AttacksOf(b, side, occupied, [&](int type, Bitboard reach) {
            add(Mobility + type * (MaxMobility + 1) + MobilityOf(b, side, reach), side);
        });
    for (Bitboard pieces = occupied; pieces != 0;) {
        const int square = PopLowest(pieces);
        const int code = b.code[square], owner = SideOf(code), type = code * owner;
        add(BoardPiece + type, owner);
        add(Placement + type * SquareCount + OwnView(owner, square), owner);
        for (const int which : { 0, 1 }) {
            const int king = b.king[SideIndex(which == 0 ? owner : -owner)];
            if (king >= 0)
                add(KingRelative + (type * 2 + which) * OffsetCount
                        + KingOffset(owner, king, square),
                    owner);
        }
        const int threat
            = ThreatTo(type, square, attacks[SideIndex(owner)], attacks[SideIndex(-owner)]);
        if (threat != ThreatKinds)
            add(ThreatenedFeature(threat, owner == s, type), owner);
    }
    for (const int side : { Sente, Gote }) {
        int heldPieces = 0;
        for (int type = Pawn; type <= HandTypeCount; ++type) {
            const int count = std::min<int>(b.hand[SideIndex(side)][type], MaxHandCount);
            for (int c = 1; c <= count; ++c)
                add(HandPiece + (type - 1) * MaxHandCount + (c - 1), side);
            heldPieces += b.hand[SideIndex(side)][type];
        }
        const Bitboard reach = attacks[SideIndex(side)].all;
        const int enemyKing = b.king[SideIndex(-side)], ownKing = b.king[SideIndex(side)];
        if (enemyKing >= 0) {
            const int attacked = PopCount(reach & Attacks.near[enemyKing]);
            add(KingPressure + std::min(attacked, MaxZoneAttacks) * (MaxHeldCounted + 1)
                    + std::min(heldPieces, MaxHeldCounted),
                side);
        }
        if (ownKing >= 0) {
            const Bitboard beside = Attacks.near[ownKing] & ~Bit(ownKing) & b.side[SideIndex(side)];
            add(KingShelter + std::min(PopCount(beside), MaxShelter), side);
        }
        add(Control + PopCount(reach), side);
        const int toMove = side == s ? 0 : 1;
        const SideAttacks &own = attacks[SideIndex(side)], &enemy = attacks[SideIndex(-side)];
        const int checks = PopCount(SafeDropChecksOf(b, side, occupied, own, enemy));
        add(SafeDropChecks + std::min(checks, MaxSafeChecks) * 2 + toMove, side);
        if (ownKing >= 0)
            add(KingEscapes + PopCount(EscapesOf(b, side, enemy)) * 2 + toMove, side);
    }
    add(Tempo, s);
}
