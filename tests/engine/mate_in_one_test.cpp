/*
 * Checks MatesInOne against fixed positions and against a brute-force answer on positions from
 * random play. Each fixed case pairs a position with a rule set, so one position can mate under
 * one rule set and not under another. The random test compares every rule set and counts the mates
 * it meets, so the comparison cannot pass without finding any.
 */
#include "engine/mate/mate_in_one.h"
#include "tests/support/random_play.h"
#include "tests/support/sfen_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every legal move tried in turn: a mate leaves the enemy in check without a legal move, as the
// full move generator finds.
bool MatesInOneByTrial(const SearchBoard& b, int s, const RuleSet& rules)
{
    // The predicate is asked of each legal move of s; the second call accepts everything, so it
    // only asks whether -s has any legal move at all.
    return AnyLegalMove(b, s, rules, [&](const SearchMove& m) {
        const SearchBoard next = After(b, s, m);
        // Sides are signed, so -s is the opponent; without the check test, a move leaving the
        // opponent no moves but not in check would count as mate.
        return KingAttacked(next, -s)
            && !AnyLegalMove(next, -s, rules, [](const SearchMove&) { return true; });
    });
}

struct MateInOneCase {
    const char* name;
    const char* sfen;
    // The same position, with a pawn drop as the only mate, expects true under VelmoraRules and
    // false under StandardRules.
    const RuleSet* rules;
    bool mates;
};

class MateInOne : public testing::TestWithParam<MateInOneCase> { };

} // namespace

TEST_P(MateInOne, IsSeenWhereTheRulesAllowIt)
{
    const MateInOneCase& c = GetParam();
    // LoadBoard takes no position of its own, so it must come after LoadSfen, which returns the
    // side to move.
    const int side = LoadSfen(c.sfen);
    EXPECT_EQ(MatesInOne(LoadBoard(1, 0), side, *c.rules), c.mates) << c.sfen;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, MateInOne, testing::Values(
    MateInOneCase { "GoldDrop",                "4k/5/3G1/5/K4 b G 1",   &StandardRules, true },
    MateInOneCase { "GoteDropsToo",            "k4/5/3g1/5/4K w g 1",   &StandardRules, true },
    MateInOneCase { "PawnDropWhereItIsLegal",  "4k/2S2/3G1/5/K4 b P 1", &VelmoraRules,  true },
    MateInOneCase { "PawnDropWhereItIsNot",    "4k/2S2/3G1/5/K4 b P 1", &StandardRules, false },
    MateInOneCase { "CheckTheKingEscapes",     "k4/5/5/5/4K b G 1",     &StandardRules, false },
    // A piece steps off its own rook's line, which then reaches past it.
    MateInOneCase { "MoveOpensAnOwnLine",      "5/k1SKS/5/Gp3/R4 b BGPr 69", &StandardRules, true },
    MateInOneCase { "MoveOpensAnOwnLineGote",  "pb3/1sr1s/5/5/kg1KP w g 50", &StandardRules, true },
    MateInOneCase { "NothingFromTheStart",     "rbsgk/4p/5/P4/KGSBR b - 1", &StandardRules, false }),
    [](const testing::TestParamInfo<MateInOneCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(MateInOne, AgreesWithTryingEveryMove)
{
    int mates = 0;
    for (const std::string& sfen : RandomPlayPositions(11, 400, 80)) {
        const int side = LoadSfen(sfen);
        const SearchBoard b = LoadBoard(1, 0);
        // Positions where the mover's own king is attacked are left out of the comparison.
        if (KingAttacked(b, side))
            continue;
        for (const RuleSet* rules : RuleSets) {
            const bool expected = MatesInOneByTrial(b, side, *rules);
            EXPECT_EQ(MatesInOne(b, side, *rules), expected) << sfen;
            // One count per rule set with a mate; the check below fails if the 400 positions held
            // none.
            mates += expected;
        }
    }
    EXPECT_GT(mates, 0) << "the positions hold no mate in one to find";
}
