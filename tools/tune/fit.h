#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

// A position of the training set: its features, each with its count for Sente (Gote's count
// negatively), the game's result for Sente, and what the fit learns for it.
struct TrainingPosition {
    std::vector<std::pair<int, int>> features;
    double result;
    double target;
};

// Reads "<result> [<search score>] <SFEN>" lines, Sente's result and the score in centipawns for
// Sente; error names the first line that cannot be read.
std::vector<TrainingPosition> ReadTrainingPositions(std::istream& in, std::string& error);

// Fits the evaluation's weights, starting from the current ones, so that the logistic of the
// evaluation predicts the results: gradient descent on the mean squared error, the same steps on
// every run. Returns the weights; log gets the errors from the targets and from the results as they
// fall, and those on the held-out positions, which the fit does not learn from, to show when it
// starts to learn noise: the targets' error there rises first.
std::vector<double> FitWeights(const std::vector<TrainingPosition>& positions, int epochs,
    std::ostream& log, const std::vector<TrainingPosition>& heldOut = {});

// Writes the weights as engine/strong/eval_weights.h.
void WriteWeightsHeader(
    const std::vector<double>& weights, const std::string& provenance, std::ostream& out);
