#pragma once

#include "time_control.h"
#include "usi_engine.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// An opening as two engines rate it: each one's score for the side to move, nothing when it
// reported none.
struct JudgedOpening {
    std::string sfen;
    std::optional<int> scores[2];
};

// Each started engine searches every opening from a fresh game, as its time control says, both at
// once (one core each); the answers come in the openings' order. Nothing if an engine stopped
// answering.
std::optional<std::vector<JudgedOpening>> JudgeOpenings(UsiEngine (&engines)[2],
    const TimeControl (&time)[2], const std::vector<std::string>& openings);

// Whether both engines rate the opening within margin centipawns of even. An opening one side
// has already won measures the opening, not the players: whoever has that side wins it.
bool NearEven(const JudgedOpening& opening, int margin);

// The openings near even as an openings file, with a header saying how they were judged; returns
// how many it wrote.
size_t WriteEvenOpenings(const std::vector<JudgedOpening>& judged, int margin,
    const std::string& source, const std::string (&judges)[2], std::ostream& out);
