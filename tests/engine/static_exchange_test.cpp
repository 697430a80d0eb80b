#include "engine/strong/static_exchange.h"
#include "tests/support/search_board_check.h"
#include "tests/support/sfen_fixture.h"

#include <gtest/gtest.h>

// The exchange on a move's square, each side free to stop, with the exact threshold where the
// answer turns.
namespace {

struct ExchangeCase {
    const char* sfen;
    const char* move;
    int breakEven; // the move gains at least this, and not one centipawn more
};

// Silver 592, gold 647, rook 854, pawn 230.
const ExchangeCase Cases[] = {
    { "4k/5/2g2/2P2/K4 b - 1", "3d3c", 647 }, // an undefended gold
    { "4k/2g2/2p2/5/K1R2 b - 1", "3e3c", 230 - 854 }, // a pawn the gold defends
    { "4k/2p2/5/5/K4 b S 1", "S*3c", -592 }, // a silver dropped where a pawn takes it
    { "4k/2g2/2s2/2R2/K1R2 b - 1", "3d3c", 592 - 854 + 647 }, // the rook behind recaptures
    { "4k/2g2/2s2/2R2/K4 b - 1", "3d3c", 592 - 854 }, // no rook behind
    { "4k/3p1/2SG1/5/K4 b - 1", "2c2b", 230 }, // the king may not take back a defended gold
    { "4k/3p1/3G1/5/K4 b - 1", "2c2b", 230 - 647 }, // nor is it kept from an undefended one
    { "4k/2g2/2p2/5/K1R2 b G 1", "G*4d", 0 }, // a drop nothing attacks
    { "4k/2g2/2p2/5/K1R2 b G 1", "G*3d", 230 - 647 }, // the rook takes back the pawn
};

} // namespace

TEST(ExchangeAtLeast, TurnsExactlyAtTheExchangesWorth)
{
    for (const ExchangeCase& c : Cases) {
        const int side = LoadSfen(c.sfen);
        const SearchBoard board = LoadBoard(1, CountMaterial(1, side));
        const SearchMove m = ToSearchMove(UsiMove(c.move, side));
        EXPECT_TRUE(ExchangeAtLeast(board, side, m, c.breakEven)) << c.sfen << " " << c.move;
        EXPECT_FALSE(ExchangeAtLeast(board, side, m, c.breakEven + 1)) << c.sfen << " " << c.move;
    }
}

// Under the weights of the current fit; a promoted piece goes to the enemy's hand as its plain
// kind, so a tokin costs the tokin's board weight (289) and a pawn's in hand (122).
TEST(ExchangeValue, IsThePiecesBoardWeightAndTheFirstOfItsKindInTheEnemysHand)
{
    const int32_t expected[PieceTypeCount + 1]
        = { 0, 230, 592, 733, 854, 647, KingExchangeValue, 411, 482, 969, 1070 };
    for (int type = Pawn; type <= PieceTypeCount; ++type)
        EXPECT_EQ(ExchangeValue[type], expected[type]) << "type " << type;
}
