/*
 * Fits the evaluation's weights to recorded positions and writes them out as a C++ header.
 * ReadTrainingPositions turns each line into a result, a target and the position's sparse feature
 * counts. FitWeights starts from the compiled-in EvalWeights and runs full-batch Adam on the
 * squared gap between each target and the sigmoid of the scaled evaluation. WriteWeightsHeader
 * rounds the result and prints it section by section. The evaluation and a search's score both
 * pass through the same Sigmoid and ScoreScale, so they are compared on one scale.
 */
#include "fit.h"

#include "engine/board/game_position.h"
#include "engine/strong/eval_features.h"
#include "engine/strong/eval_scale.h"
#include "engine/strong/eval_weights.h"
#include "rules/rule_tables.h"
#include "rules/sfen.h"

#include <cmath>
#include <map>
#include <sstream>

namespace {

constexpr double ScoreScale = EvalScoreSlope;
// Adam's step sizes.
constexpr double LearningRate = 1.0;
// The gradients of rare features are tiny: the epsilon must not swamp them.
constexpr double Beta1 = 0.9, Beta2 = 0.999, Epsilon = 1e-14;
// A piece's placement and mobility are pulled gently towards nothing, so that a square or a count
// seen in few positions does not get a wild value.
constexpr double PlacementDecay = 1e-8;
// A game's result says little about any one of its positions; a deeper search's score of the
// position says much, with that search's own misjudgements. A position with a score learns the
// two blended, this much of the result.
constexpr double ResultShare = 0.5;

double Sigmoid(double x) { return 1.0 / (1.0 + std::exp(-x)); }

// The evaluation is linear: the dot product of the weights with the position's nonzero feature
// counts.
double Evaluation(const TrainingPosition& p, const std::vector<double>& w)
{
    double e = 0;
    for (const auto& [feature, count] : p.features)
        e += w[size_t(feature)] * count;
    return e;
}

// How far the evaluation's prediction is from the results of the games, or, on the way there,
// from the targets it learns.
double MeanError(const std::vector<TrainingPosition>& positions, const std::vector<double>& w,
    bool ofResults = true)
{
    double sum = 0;
    for (const TrainingPosition& p : positions) {
        const double d = (ofResults ? p.result : p.target) - Sigmoid(ScoreScale * Evaluation(p, w));
        sum += d * d;
    }
    return sum / double(positions.size());
}

// One block of the weights table: its label, its first feature index, how many weights it holds
// and how many are printed on each line.
struct Section {
    const char* name;
    int first, count, perRow;
};

} // namespace

std::vector<TrainingPosition> ReadTrainingPositions(std::istream& in, std::string& error)
{
    std::vector<TrainingPosition> positions;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        std::istringstream fields(line);
        std::string result, score;
        fields >> result >> score;
        // The search's score is optional: a board always has a '/'.
        const bool scored = score.find('/') == std::string::npos;
        // With a score, the SFEN starts after the second space, found by searching from just past
        // the first; without one, it starts after the first space.
        const size_t sfenStart = line.find(' ', scored ? line.find(' ') + 1 : 0);
        SfenHeader header;
        if (sfenStart == std::string::npos
            || !ReadSfen(line.substr(sfenStart + 1), header, error)) {
            error = "line " + std::to_string(number) + ": " + (error.empty() ? "no SFEN" : error);
            return {};
        }
        TrainingPosition p;
        p.result = std::stod(result);
        // Result 1 with a score of 0 (Sigmoid 0.5) makes a target of 0.5 * 1 + 0.5 * 0.5 = 0.75,
        // while an unscored position learns its result alone.
        p.target = scored
            ? ResultShare * p.result + (1 - ResultShare) * Sigmoid(ScoreScale * std::stod(score))
            : p.result;
        // Features are summed with their signs into a sorted map and only nonzero totals are kept,
        // so a feature whose signed contributions cancel adds nothing to the fit.
        std::map<int, int> counts;
        const GamePosition position = PositionOfPly(1, header.side, StandardRules);
        VisitEvalFeatures(
            position.board, position.side, [&](int feature, int sign) { counts[feature] += sign; });
        for (const auto& [feature, count] : counts)
            if (count != 0)
                p.features.emplace_back(feature, count);
        positions.push_back(std::move(p));
    }
    return positions;
}

std::vector<double> FitWeights(const std::vector<TrainingPosition>& positions, int epochs,
    std::ostream& log, const std::vector<TrainingPosition>& heldOut)
{
    using namespace EvalFeature;
    // The fit starts from the weights compiled into the engine, not from zero.
    std::vector<double> w(EvalWeights, EvalWeights + Count);
    std::vector<double> m(w.size()), v(w.size()), gradient(w.size());
    const auto logError = [&](const std::string& when) {
        log << when << ": mean squared error " << MeanError(positions, w, false)
            << " from the targets, " << MeanError(positions, w) << " from the results";
        if (!heldOut.empty())
            log << "; held out " << MeanError(heldOut, w, false) << " from the targets, "
                << MeanError(heldOut, w) << " from the results";
        log << '\n';
    };
    logError("start");
    for (int epoch = 1; epoch <= epochs; ++epoch) {
        std::fill(gradient.begin(), gradient.end(), 0.0);
        for (const TrainingPosition& p : positions) {
            const double s = Sigmoid(ScoreScale * Evaluation(p, w));
            // The derivative of (target - s)^2 with respect to the evaluation, where s =
            // Sigmoid(ScoreScale * evaluation); each feature's share is this times its count.
            const double g = -2 * (p.target - s) * s * (1 - s) * ScoreScale;
            for (const auto& [feature, count] : p.features)
                gradient[size_t(feature)] += g * count;
        }
        for (size_t i = 0; i < w.size(); ++i) {
            // Averaging over positions keeps PlacementDecay's pull the same size relative to the
            // data, whatever the number of positions.
            double g = gradient[i] / double(positions.size());
            // Only weights from Placement up to KingPressure and from Mobility up to Tempo are
            // decayed. This relies on EvalFeature listing those blocks contiguously, and the added
            // term is the gradient of PlacementDecay * w^2 / 2.
            if ((int(i) >= Placement && int(i) < KingPressure)
                || (int(i) >= Mobility && int(i) < Tempo))
                g += PlacementDecay * w[i];
            m[i] = Beta1 * m[i] + (1 - Beta1) * g;
            v[i] = Beta2 * v[i] + (1 - Beta2) * g * g;
            // Bias correction uses the epoch as Adam's step count. At epoch 1, mHat equals g and
            // vHat equals g*g, so the first step moves each weight with a gradient by about
            // LearningRate against that gradient.
            const double mHat = m[i] / (1 - std::pow(Beta1, epoch));
            const double vHat = v[i] / (1 - std::pow(Beta2, epoch));
            w[i] -= LearningRate * mHat / (std::sqrt(vHat) + Epsilon);
        }
        if (epoch % 100 == 0 || epoch == epochs)
            logError("epoch " + std::to_string(epoch));
    }
    return w;
}

void WriteWeightsHeader(
    const std::vector<double>& weights, const std::string& provenance, std::ostream& out)
{
    using namespace EvalFeature;
    const Section sections[] = {
        { "BoardPiece: by type", BoardPiece, PieceTypeCount + 1, PieceTypeCount + 1 },
        { "HandPiece: [type][count]", HandPiece, HandTypeCount * MaxHandCount, 10 },
        { "Placement: [type][square]", Placement, (PieceTypeCount + 1) * SquareCount, SquareCount },
        { "KingRelative: [type][own king, enemy king][offset]", KingRelative,
            (PieceTypeCount + 1) * 2 * OffsetCount, OffsetSpan },
        { "KingPressure: [attacked][held]", KingPressure,
            (MaxZoneAttacks + 1) * (MaxHeldCounted + 1), MaxHeldCounted + 1 },
        { "KingShelter", KingShelter, MaxShelter + 1, MaxShelter + 1 },
        { "Threatened: [threat][to move, other][type]", Threatened,
            ThreatKinds * 2 * (PieceTypeCount + 1), PieceTypeCount + 1 },
        { "Control: squares attacked", Control, SquareCount + 1, SquareCount + 1 },
        { "SafeDropChecks: [count][to move, other]", SafeDropChecks, (MaxSafeChecks + 1) * 2,
            (MaxSafeChecks + 1) * 2 },
        { "KingEscapes: [count][to move, other]", KingEscapes, (MaxEscapes + 1) * 2,
            (MaxEscapes + 1) * 2 },
        { "Mobility: [type][squares]", Mobility, (PieceTypeCount + 1) * (MaxMobility + 1),
            MaxMobility + 1 },
        { "Tempo", Tempo, 1, 1 },
    };
    out << "#pragma once\n\n#include \"eval_features.h\"\n\n#include <cstdint>\n\n"
        << "// The evaluation's weights in centipawns, in the order of EvalFeature, fitted by "
           "tools/tune\n"
        << "// to the results and the search's scores of games: " << provenance
        << "\n// clang-format off\n"
        << "inline constexpr int16_t EvalWeights[EvalFeature::Count] = {\n";
    // Each section is printed from its own first index, with a line break after every perRow
    // weights and at the section's end; count 25 with perRow 10 prints rows of 10, 10 and 5.
    for (const Section& s : sections) {
        out << "    // " << s.name << '\n';
        for (int i = 0; i < s.count; ++i) {
            out << (i % s.perRow == 0 ? "    " : " ") << std::lround(weights[size_t(s.first + i)])
                << ',';
            if (i % s.perRow == s.perRow - 1 || i == s.count - 1)
                out << '\n';
        }
    }
    out << "};\n// clang-format on\n";
}
