/*
 * Rates openings by letting two engines search each one, both at once, and writes those both call
 * near even as an openings file. ScoresOf runs one engine through the openings in order.
 * JudgeOpenings runs the two ScoresOf calls side by side and pairs their scores by index. NearEven
 * and WriteEvenOpenings then filter and print them.
 */
#include "opening_judge.h"

#include <cstdlib>
#include <thread>

namespace {

// A judge that has not answered after this long is taken as hung.
constexpr std::chrono::minutes Patience { 10 };

// The engine's score of each opening, up to the first it did not answer: after a hang or a
// crash its answers could no longer be told apart.
std::vector<std::optional<int>> ScoresOf(
    UsiEngine& engine, const TimeControl& time, const std::vector<std::string>& openings)
{
    std::vector<std::optional<int>> scores;
    for (const std::string& sfen : openings) {
        engine.NewGame();
        const UsiEngine::Answer answer
            = engine.Think("position sfen " + sfen, GoLine(time, {}, false), Patience);
        // Stopping at the first missing bestmove leaves the list shorter than the openings, which
        // is how JudgeOpenings learns the engine failed. A bestmove with no score still counts,
        // its score left as nothing.
        if (answer.reply != UsiEngine::Reply::Move)
            break;
        scores.push_back(answer.score);
    }
    return scores;
}

} // namespace

std::optional<std::vector<JudgedOpening>> JudgeOpenings(
    UsiEngine (&engines)[2], const TimeControl (&time)[2], const std::vector<std::string>& openings)
{
    std::vector<std::optional<int>> scores[2];
    // Engine 2 searches on its own thread while engine 1 uses this one. Each thread touches only
    // its own engine and its own slot of scores, and join comes before either is read.
    std::thread second([&] { scores[1] = ScoresOf(engines[1], time[1], openings); });
    scores[0] = ScoresOf(engines[0], time[0], openings);
    second.join();
    if (scores[0].size() < openings.size() || scores[1].size() < openings.size())
        return std::nullopt;
    std::vector<JudgedOpening> judged;
    for (size_t i = 0; i < openings.size(); ++i)
        judged.push_back(JudgedOpening { openings[i], { scores[0][i], scores[1][i] } });
    return judged;
}

// With margin 50, scores 30 and -45 pass, 30 and -60 fail, and a missing score always fails.
bool NearEven(const JudgedOpening& opening, int margin)
{
    for (const std::optional<int>& score : opening.scores)
        if (!score || std::abs(*score) > margin)
            return false;
    return true;
}

size_t WriteEvenOpenings(const std::vector<JudgedOpening>& judged, int margin,
    const std::string& source, const std::string (&judges)[2], std::ostream& out)
{
    out << "# Openings of " << source << " that both judges rate within " << margin
        << " centipawns\n# of even (velmora-match --judge-openings " << margin
        << "). An opening one side has already won is\n# won by whichever engine has that side, "
           "and measures the opening, not the engines.\n# Each is played twice, once with each "
           "engine as Sente. The judges, each searching\n# each opening afresh:\n";
    for (const std::string& judge : judges)
        out << "#   " << judge << '\n';
    size_t written = 0;
    for (const JudgedOpening& opening : judged) {
        if (!NearEven(opening, margin))
            continue;
        out << opening.sfen << '\n';
        ++written;
    }
    return written;
}
