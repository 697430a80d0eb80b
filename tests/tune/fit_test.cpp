#include "tools/tune/fit.h"

#include <gtest/gtest.h>

#include <sstream>

// Self-play writes "<result> <score> <SFEN>", files from before it recorded scores only
// "<result> <SFEN>"; a board may start with a digit, as a score does.
TEST(ReadTrainingPositions, BlendsAScoreWithTheResultAndLearnsAResultAlone)
{
    std::istringstream in("1 0 2sgk/4p/5/P4/KGSBR b - 1\n0 2sgk/4p/5/P4/KGSBR w - 1\n");
    std::string error;
    const std::vector<TrainingPosition> positions = ReadTrainingPositions(in, error);
    ASSERT_EQ(positions.size(), 2u) << error;
    EXPECT_EQ(positions[0].result, 1);
    EXPECT_DOUBLE_EQ(positions[0].target, 0.75) << "half the win, half an even score's 0.5";
    EXPECT_EQ(positions[1].result, 0);
    EXPECT_EQ(positions[1].target, 0);
}

TEST(ReadTrainingPositions, NamesTheLineItCannotRead)
{
    std::istringstream in("1 rbsgk/4p/5/P4/KGSBR b - 1\n1 12 not-a-board\n");
    std::string error;
    EXPECT_TRUE(ReadTrainingPositions(in, error).empty());
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
}
