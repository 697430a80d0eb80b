/*
 * Tests how engine output is turned into a score, and how judged openings are filtered and saved.
 * ReportedScore reads the score from a USI info line. NearEven keeps an opening only when both
 * judges' scores fall within a margin. WriteEvenOpenings saves the kept openings, with the judges
 * named in comment lines, in a form ReadOpenings reads back. A last test checks that the committed
 * even file holds only openings from the four-hundred file, in that file's order.
 */
#include "tools/match/opening_judge.h"
#include "tools/match/openings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

// A mate in n is expected as Mate - n, negated when the side to move is being mated: mate -4 gives
// -(Mate - 4). A mate sign with no number gives plus or minus Mate.
constexpr int Mate = UsiEngine::MateCentipawns;

} // namespace

TEST(OpeningJudge, ReadsTheScoreOfAnInfoLineForTheSideToMove)
{
    const struct {
        const char* line;
        std::optional<int> score;
    } cases[] = {
        { "info depth 9 seldepth 14 score cp 35 nodes 1000 pv 2e2d", 35 },
        { "info depth 9 score cp -120 lowerbound nodes 99", -120 },
        { "info depth 3 score mate 3 pv G*4b", Mate - 3 },
        { "info depth 3 score mate +5 pv G*4b", Mate - 5 },
        { "info depth 4 score mate -4 pv 1e1d", -(Mate - 4) },
        { "info score mate +", Mate },
        { "info score mate -", -Mate },
        { "info depth 9 nodes 1000 pv 2e2d", std::nullopt },
        { "info string score cp", std::nullopt },
        { "info score cp many", std::nullopt },
    };
    // A line with no score field, a score inside an info string, or a non-numeric cp value all
    // give nullopt.
    for (const auto& c : cases)
        EXPECT_EQ(ReportedScore(c.line), c.score) << c.line;
}

TEST(OpeningJudge, KeepsOnlyOpeningsBothEnginesRateWithinTheMarginOfEven)
{
    // The margin is inclusive: 100 and -100 are kept and 101 is not. A missing score or a mate
    // score from either judge drops the opening.
    const std::vector<JudgedOpening> judged = {
        { "rbsgk/4p/5/P4/KGSBR b - 1", { 0, 0 } },
        { "rbsgk/4p/5/P4/KGSB1 b - 1", { -500, -450 } }, // Sente a rook down
        { "rbsg1/4k/4p/P4/KGSBR b - 1", { 100, -100 } }, // on the margin, kept
        { "rbs1k/3gp/5/P4/KGSBR b - 1", { 101, 0 } }, // one judge beyond it
        { "rbsgk/3p1/5/P4/KGSBR b - 1", { std::nullopt, 0 } }, // one judge gave no score
        { "rbsgk/5/5/P3p/KGSBR b - 1", { Mate - 3, 0 } },
    };
    const std::vector<bool> kept = { true, false, true, false, false, false };
    for (size_t i = 0; i < judged.size(); ++i)
        EXPECT_EQ(NearEven(judged[i], 100), kept[i]) << judged[i].sfen;

    std::stringstream file;
    const std::string judges[2] = { "A (1000 nodes a move)", "B (2000 nodes a move)" };
    // The judges' names go into the header as '#' comment lines, which ReadOpenings skips, so only
    // the kept SFENs come back, in order.
    WriteEvenOpenings(judged, 100, "all.sfen", judges, file);
    EXPECT_NE(file.str().find("#   B (2000 nodes a move)\n"), std::string::npos) << file.str();
    std::string error;
    EXPECT_EQ(ReadOpenings(file, StandardRules, error),
        (std::vector<std::string> { judged[0].sfen, judged[2].sfen }))
        << error;
}

// The committed even set is what the judge keeps of the four hundred: some of them, in their order.
TEST(OpeningJudge, CommittedEvenSetIsPartOfTheFourHundredInTheirOrder)
{
    std::string error;
    std::ifstream allFile(VELMORA_MATCH_OPENINGS_400), evenFile(VELMORA_MATCH_OPENINGS_EVEN);
    const std::vector<std::string> all = ReadOpenings(allFile, StandardRules, error);
    const std::vector<std::string> even = ReadOpenings(evenFile, StandardRules, error);
    ASSERT_FALSE(even.empty()) << error;
    EXPECT_LT(even.size(), all.size());
    // The search resumes after the last match, so an even opening that is out of order or repeated
    // reaches all.end() and fails.
    auto next = all.begin();
    for (const std::string& opening : even) {
        next = std::find(next, all.end(), opening);
        ASSERT_NE(next, all.end()) << opening << " is not next among the four hundred";
        ++next;
    }
}
