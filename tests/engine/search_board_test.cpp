/*
 * Loads random-play positions into both the search board and the rules' board and checks that they
 * agree. Agreement covers the consistency of each board, each piece's attacked squares, the board
 * after every move, and the hash key after every move. Moves are replayed on copies, so every move
 * starts from the same parent.
 */
#include "engine/board/hash.h"
#include "engine/board/search_board.h"
#include "engine/classic/material.h"
#include "rules/check.h"
#include "tests/support/random_play.h"
#include "tests/support/search_board_check.h"
#include "tests/support/sfen_fixture.h"

#include <gtest/gtest.h>

// The search boards must see every position exactly as the rules do: the same targets, the same
// attacked kings and the same position after every move.
namespace {

// Both tests pass the same seed and counts to RandomPlayPositions, so both walk the same
// positions.
constexpr uint32_t Seed = 7;
constexpr int PositionCount = 150;
constexpr int GameLength = 60;

// Gathers every square that the rules' TargetMap for ply p marks with a target, counting from 1 to
// BoardSize on each axis, into one bitboard.
Bitboard TargetSquares(int p)
{
    Bitboard squares = 0;
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y)
            if (TargetMap[p][x][y] != TargetNone)
                squares |= Bit(SquareAt(x, y));
    return squares;
}

} // namespace

TEST(SearchBoard, AgreesWithTheRulesAlongRandomGames)
{
    for (const std::string& sfen : RandomPlayPositions(Seed, PositionCount, GameLength)) {
        const int side = LoadSfen(sfen);
        const SearchBoard board = LoadBoard(1, CountMaterial(1, Sente));
        EXPECT_EQ(FindSearchBoardFault(board, 1), "") << sfen;
        for (int sq = 0; sq < SquareCount; ++sq)
            if (board.code[sq] != 0) {
                // This refills TargetMap for ply 1 from this square's piece alone, so it must run
                // before each comparison.
                GenerateTargets(1, XOf(sq), YOf(sq));
                EXPECT_EQ(PieceAttacks(board.code[sq], sq, Occupied(board)), TargetSquares(1))
                    << sfen;
            }
        ForEachMove(1, side, [&](const Move& m) {
            SearchBoard next = board;
            Play(next, side, ToSearchMove(m));
            // Ply 1 is copied into ply 2 before the move is made there, so that
            // FindSearchBoardFault can compare next with the rules' position after the same move.
            CopyPly(1);
            MakeMove(2, m.fromX, m.fromY, m.toX, m.toY, m.promote);
            EXPECT_EQ(FindSearchBoardFault(next, 2), "") << sfen << " " << WriteUsiMove(m);
        });
    }
}

// Drops, promotions and captures of plain and promoted pieces all come up along random games.
TEST(KeyAfter, IsTheKeyOfThePositionTheMoveMakes)
{
    for (const std::string& sfen : RandomPlayPositions(Seed, PositionCount, GameLength)) {
        const int side = LoadSfen(sfen);
        const SearchBoard board = LoadBoard(1, CountMaterial(1, Sente));
        const uint64_t key = HashOf(board, side);
        ForEachMove(1, side, [&](const Move& m) {
            const SearchMove move = ToSearchMove(m);
            // The key from before the move belongs to side; the recomputed key after the move
            // belongs to -side.
            EXPECT_EQ(KeyAfter(board, side, move, key), HashOf(After(board, side, move), -side))
                << sfen << " " << WriteUsiMove(m);
        });
    }
}
