#include "engine/board/legal_moves.h"
#include "engine/board/move_list.h"
#include "engine/board/rules_move.h"
#include "rules/legality.h"
#include "rules/usi_move.h"
#include "tests/support/random_play.h"
#include "tests/support/sfen_fixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

std::string Usi(const SearchMove& m, int s) { return WriteUsiMove(RulesMove(m, s)); }

} // namespace

// Whether a move exists agrees with the full generator, above all after a check, where the
// answer is looked for in another order: the king's steps, drops, then the other pieces.
TEST(HasLegalMove, AgreesWithTheFullGeneratorAfterEveryCheck)
{
    const auto exists = [](const SearchBoard& b, int s, const RuleSet& rules) {
        return AnyLegalMove(b, s, rules, [](const SearchMove&) { return true; });
    };
    int mated = 0;
    for (const std::string& sfen : RandomPlayPositions(7, 3000, 80)) {
        const int side = LoadSfen(sfen);
        const SearchBoard b = LoadBoard(1, 0);
        for (const RuleSet* rules : RuleSets) {
            EXPECT_EQ(HasLegalMove(b, side, *rules), exists(b, side, *rules)) << sfen;
            if (KingAttacked(b, side))
                continue;
            AnyLegalCheck(b, side, *rules, [&](const SearchMove& m) {
                const SearchBoard next = After(b, side, m);
                const bool expected = exists(next, -side, *rules);
                EXPECT_EQ(HasLegalMove(next, -side, *rules), expected)
                    << sfen << ' ' << Usi(m, side);
                mated += !expected;
                return false;
            });
        }
    }
    EXPECT_GT(mated, 0) << "no check in the positions mates";
}

// The checks are exactly the legal moves after which the enemy king is attacked.
TEST(AnyLegalCheck, ListsEveryLegalMoveThatChecksAndNoOther)
{
    for (const std::string& sfen : RandomPlayPositions(5, 200, 80)) {
        const int side = LoadSfen(sfen);
        const SearchBoard b = LoadBoard(1, 0);
        for (const RuleSet* rules : RuleSets) {
            std::set<std::string> expected, listed;
            AnyLegalMove(b, side, *rules, [&](const SearchMove& m) {
                SearchBoard next = b;
                Play(next, side, m);
                if (KingAttacked(next, -side))
                    expected.insert(Usi(m, side));
                return false;
            });
            AnyLegalCheck(b, side, *rules, [&](const SearchMove& m) {
                EXPECT_TRUE(listed.insert(Usi(m, side)).second)
                    << sfen << " twice: " << Usi(m, side);
                return false;
            });
            EXPECT_EQ(listed, expected) << sfen;
        }
    }
}

// Quiescence's first ply: the legal moves that take, promote or check, in the rules' own order,
// which the search's move ordering falls back on among equals.
TEST(GenerateForcingMoves, ListsTheCapturesPromotionsAndChecksInTheRulesOrder)
{
    for (const std::string& sfen : RandomPlayPositions(9, 3000, 80)) {
        const int side = LoadSfen(sfen);
        const SearchBoard b = LoadBoard(1, 0);
        if (KingAttacked(b, side))
            continue;
        for (const RuleSet* rules : RuleSets) {
            std::vector<std::string> expected, listed;
            AnyLegalMove(b, side, *rules, [&](const SearchMove& m) {
                const SearchBoard next = After(b, side, m);
                if ((m.dropType == 0 && b.code[m.to] != 0) || m.promote == 1
                    || KingAttacked(next, -side))
                    expected.push_back(Usi(m, side));
                return false;
            });
            MoveList list;
            GenerateForcingMoves(b, side, *rules, list);
            for (int i = 0; i < list.size; ++i)
                listed.push_back(Usi(list.moves[i], side));
            EXPECT_EQ(listed, expected) << sfen;
        }
    }
}
