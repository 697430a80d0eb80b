/*
 * Drives a USI session through the Usi helper, which sends one line at a time to a UsiSession
 * writing into a string stream and returns that line's output with timings masked, so expected
 * text can hold exact node counts. Lines queued with Arrive reach the session only through its
 * poll callback while a count or search runs, which lets the tests see what the session answers
 * mid-search and what it keeps for afterwards. Each parametrised conversation runs its exchanges
 * against one session, so options and positions set by earlier lines carry into later ones. The
 * remaining tests cover error quoting, quit, perft, mate search, self-play, and the strong
 * search's info lines, stopping, pondering and table size.
 */
#include "usi/usi_session.h"

#include "engine/classic/random_below.h"
#include "rules/check.h"
#include "rules/ply_stack.h"
#include "rules/sfen.h"

#include "tests/support/resident_memory.h"
#include "tests/support/text_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Feeds lines to a fresh session, as a freshly started program, and returns what each printed.
// Lines queued with Arrive come in while a count or search runs, through the session's poll.
class Usi {
public:
    // Each helper resets the shared seed, so every session starts from the same value and the node
    // counts and moves written into the expected answers repeat whichever tests ran before it.
    Usi() { RandomSeed = 0; }

    // Returns only what this one line printed, and records whether the session wants more input.
    std::string Send(const std::string& line)
    {
        // Emptying the buffer first matters twice over: the returned text starts clean, and Poll's
        // search for the awaited text only sees what this command has printed so far.
        out_.str("");
        // Handle may call Poll any number of times while a count or search runs, so queued lines
        // can be consumed inside this single call.
        goesOn_ = session_.Handle(line);
        // Example: "info depth 4 nodes 269 time 3 nps 89666 score cp 570" comes back as "info
        // depth 4 nodes 269 time T nps N score cp 570".
        return WithoutTimes(out_.str());
    }
    // Queued lines wait in arrival order and are handed out only through Poll, never by Send.
    void Arrive(const std::string& line) { arriving_.push_back(line); }
    // Holds the arriving lines back until the session has printed text.
    void AwaitPrinted(const std::string& text) { awaited_ = text; }
    // Whether the session has taken every line that was to arrive.
    bool AllArrived() const { return arriving_.empty(); }
    // True until the session's Handle returns false, as it does after quit.
    bool GoesOn() const { return goesOn_; }
    // Reads the side to move straight from the session, so a test can see whether a line held back
    // during a search was applied after it.
    int SideToMove() const { return session_.SideToMove(); }

private:
    // Times differ from run to run; node counts do not.
    static std::string WithoutTimes(std::string text)
    {
        // The text " time " is six characters, hence the offset of 6 below; " nps " is five.
        constexpr std::string_view Digits = "0123456789";
        // The next search starts one past the match, after the replacement, so an earlier " time
        // T" is not matched again.
        for (size_t at = text.find(" time "); at != std::string::npos;
             at = text.find(" time ", at + 1)) {
            // The character after the time's digits must begin " nps "; otherwise the " time " is
            // left untouched, whatever follows it.
            const size_t nps = text.find_first_not_of(Digits, at + 6);
            if (nps == std::string::npos || text.compare(nps, 5, " nps ") != 0)
                continue;
            // If the nps digits run to the end of the text, end is npos and replace clamps the
            // length, so the rest of the text is replaced.
            const size_t end = text.find_first_not_of(Digits, nps + 5);
            text.replace(at, end - at, " time T nps N");
        }
        return text;
    }
    // Hands out one queued line per call, in order, and only once the awaited text has appeared in
    // the current command's output; otherwise it reports that nothing has arrived.
    std::optional<std::string> Poll()
    {
        // Looking at out_ ties the release of lines to what the session has printed, which is how
        // a test lets a search run until it has reported a mate.
        if (arriving_.empty() || out_.str().find(awaited_) == std::string::npos)
            return std::nullopt;
        std::string line = arriving_.front();
        arriving_.pop_front();
        return line;
    }

    // Must be declared before session_: members are built in declaration order, and the session is
    // given this stream at construction.
    std::ostringstream out_;
    // A deque, because lines are taken from the front and added at the back.
    std::deque<std::string> arriving_;
    std::string awaited_;
    // The lambda captures this, so the session's poll reads the helper's queue and stream
    // directly; arriving_ and awaited_ are declared above so they exist before the session can
    // call back.
    UsiSession session_ { out_, [this] { return Poll(); } };
    // Starts true so GoesOn holds before any line is sent.
    bool goesOn_ = true;
};

// One line sent and the whole output expected for it, after time masking.
struct Exchange {
    std::string in, out;
};

// The name serves both as the generated test's name and as its printed form.
struct Conversation {
    const char* name;
    std::vector<Exchange> exchanges;
};

// Googletest finds this overload by argument lookup and prints a failing parameter by its name
// instead of its bytes.
void PrintTo(const Conversation& c, std::ostream* os) { *os << c.name; }

class Protocol : public testing::TestWithParam<Conversation> { };

} // namespace

// One Usi for the whole list: setoption, position and a running search made by one exchange stay
// in force for the next.
TEST_P(Protocol, AnswersEachLineAsAFrontEndExpects)
{
    Usi usi;
    // The failure message names the input line, since several exchanges can share an expected
    // answer.
    for (const Exchange& e : GetParam().exchanges)
        EXPECT_EQ(usi.Send(e.in), e.out) << "after '" << e.in << "'";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Conversations, Protocol, testing::Values(
    Conversation { "Handshake", {
        { "usi", "id name Velmora " VELMORA_VERSION "\nid author the Velmora developers\n"
                 "option name USI_Variant type combo default minishogi var minishogi var velmora\n"
                 "option name Computer type combo default strong var strong var classic\n"
                 "option name USI_Hash type spin default 64 min 1 max 4096\n"
                 "option name Threads type spin default 1 min 1 max 64\n"
                 "option name MultiPV type spin default 1 min 1 max 600\n"
                 "option name SkillLevel type spin default 20 min 0 max 20\n"
                 "option name MoveOverhead type spin default 30 min 0 max 5000\n"
                 "option name USI_Ponder type check default false\n"
                 "usiok\n" },
        { "setoption name USI_Hash value 256", "" },
        { "setoption name USI_Ponder value true", "" },
        { "setoption name USI_Ponder value 0", "" },
        { "setoption name USI_Ponder value 1", "" },
        { "setoption name USI_Ponder value FALSE", "" },
        { "isready", "readyok\n" },
        { "usinewgame", "" },
        { "debug on", "" },
        { "register later", "" },
        { "stop", "" },
        { "ponderhit", "" },
        { "gameover win", "" },
        { "frobnicate now", "info string error: unknown command 'frobnicate'\n" } } },
    Conversation { "CarriageReturnsAndTabs", {
        { "setoption name Computer value classic", "" },
        { "isready\r", "readyok\n" },
        { "position\tsfen kgsbr/p4/5/4P/RBSGK\tb - 1\r", "" },
        { "go\tbyoyomi 1000\r", "info depth 4 nodes 269 time T nps N score cp 570 pv 4e3d\nbestmove 4e3d\n" },
        { "isready\r\r", "info string error: unknown command 'isready?'\n" },
        { "\t\r", "" } } },
    Conversation { "StartposIsTheChosenVariantsStart", {
        { "position startpos moves 5d5c 1b1c", "" },
        { "position startpos moves 1d1c", "info string error: move 1: move '1d1c' is illegal: "
                                          "the side to move has no such piece there or in hand\n" },
        { "setoption name usi_variant value VELMORA", "" },
        { "position startpos moves 1d1c 5b5c", "" },
        { "setoption name USI_Variant value minishogi", "" },
        { "position startpos moves 1d1c", "info string error: move 1: move '1d1c' is illegal: "
                                          "the side to move has no such piece there or in hand\n" } } },
    Conversation { "PawnDropMateUnderEachVariant", {
        { "setoption name Computer value classic", "" },
        { "position sfen 4k/2S2/3G1/5/K4 b P 1 moves P*1b",
          "info string error: move 1: move 'P*1b' is illegal: a pawn drop may not give mate\n" },
        { "position sfen 4k/2S2/3G1/5/K4 b P 1", "" },
        { "go", "info depth 4 nodes 291 time T nps N score cp 50000 pv 5e5d\nbestmove 5e5d\n" },
        { "setoption name USI_Variant value velmora", "" },
        { "position sfen 4k/2S2/3G1/5/K4 b P 1", "" },
        { "go", "info depth 4 nodes 2 time T nps N score mate 1 pv P*1b\nbestmove P*1b\n" },
        { "position sfen 4k/2S2/3G1/5/K4 b P 1 moves P*1b", "" } } },
    Conversation { "ARefusedPositionLeavesNone", {
        { "setoption name Computer value classic", "" },
        { "position startpos moves 5d5c 5c5b", "info string error: move 2: move '5c5b' is illegal: "
                                               "the side to move has no such piece there or in hand\n" },
        { "go", "info string error: no position: the last position command was refused\nbestmove resign\n" },
        { "go perft 1", "info string error: no position: the last position command was refused\n" },
        { "go mate 1000", "info string error: no position: the last position command was refused\n"
                          "checkmate nomate\n" },
        { "go infinite", "info string error: no position: the last position command was refused\n" },
        { "stop", "bestmove resign\n" },
        { "position sfen kgsbr/p4/5/4P/RBSGK x - 1", "info string error: sfen: side to move 'x' is not 'b' or 'w'\n" },
        { "go", "info string error: no position: the last position command was refused\nbestmove resign\n" },
        { "setoption name USI_Variant value velmora", "" },
        { "go", "info depth 4 nodes 269 time T nps N score cp 570 pv 4e3d\nbestmove 4e3d\n" } } },
    Conversation { "InfiniteAndPonderHoldTheBestMove", {
        { "setoption name Computer value classic", "" },
        { "setoption name USI_Variant value velmora", "" },
        { "go infinite", "info depth 4 nodes 269 time T nps N score cp 570 pv 4e3d\n" },
        { "isready", "readyok\n" },
        { "ponderhit", "" },
        { "stop", "bestmove 4e3d\n" },
        { "stop", "" },
        { "go ponder btime 1000 wtime 1000 byoyomi 0", "info depth 4 nodes 215 time T nps N score cp 590 pv 4e3d\n" },
        { "ponderhit", "bestmove 4e3d\n" },
        { "go ponder", "info depth 4 nodes 231 time T nps N score cp 600 pv 4e3d\n" },
        { "stop", "bestmove 4e3d\n" },
        { "go ponder", "info depth 4 nodes 231 time T nps N score cp 590 pv 4e3d\n" },
        { "gameover lose", "bestmove 4e3d\n" } } },
    Conversation { "AnOpenEndedSearchWithNoMoveWaitsToResign", {
        { "position sfen 4k/4G/4P/5/K4 w - 1", "" },
        { "go infinite", "" },
        { "isready", "readyok\n" },
        { "stop", "bestmove resign\n" },
        { "go ponder btime 1000 wtime 1000 byoyomi 0", "" },
        { "isready", "readyok\n" },
        { "ponderhit", "bestmove resign\n" },
        { "go ponder", "" },
        { "stop", "bestmove resign\n" },
        { "stop", "" } } },
    Conversation { "MateAndResignation", {
        { "setoption name Computer value classic", "" },
        { "setoption name USI_Variant value velmora", "" },
        { "position sfen k4/5/1G3/5/4K b G 1", "" },
        { "go", "info depth 4 nodes 49 time T nps N score mate 1 pv G*5b\nbestmove G*5b\n" },
        { "position sfen k4/5/3g1/5/4K b g 1", "" },
        { "go", "info depth 4 nodes 8 time T nps N score cp -90000\nbestmove resign\n" } } },
    Conversation { "BadArguments", {
        { "setoption name USI_Variant value shogi",
          "info string error: USI_Variant is minishogi or velmora, not 'shogi'\n" },
        { "setoption USI_Variant", "info string error: setoption needs 'name <option>'\n" },
        { "go mate", "info string error: go mate needs a time in milliseconds or 'infinite'\n" },
        { "go mate -5", "info string error: go mate needs a time in milliseconds or 'infinite'\n" },
        { "go perft 0", "info string error: perft depth must be 1 to 10\n" },
        { "go perft 11", "info string error: perft depth must be 1 to 10\n" },
        { "go perft x", "info string error: perft depth must be 1 to 10\n" },
        { "go perft", "info string error: perft depth must be 1 to 10\n" },
        { "position", "info string error: position needs 'startpos' or 'sfen <SFEN>'\n" },
        { "position startpos junk 1d1c", "info string error: expected 'moves' after the position, got 'junk'\n" },
        { "setoption name Computer value weak", "info string error: Computer is strong or classic, not 'weak'\n" },
        { "setoption name MultiPV value 0", "info string error: MultiPV is a whole number from 1 to 600\n" },
        { "setoption name threads value many", "info string error: Threads is a whole number from 1 to 64\n" },
        { "setoption name USI_Ponder value yes", "info string error: USI_Ponder is true or false\n" },
        { "setoption name Computer value classic", "" },
        { "setoption name USI_Variant value velmora", "" },
        { "go depth x", "info string error: go depth needs a whole number\n"
                        "info depth 4 nodes 269 time T nps N score cp 570 pv 4e3d\nbestmove 4e3d\n" } } }),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(UsiSession, AnErrorQuotesTheInputAsOneShortPrintableLine)
{
    // One session for all cases; each line sets its own position or is refused, so none depends on
    // the one before.
    Usi usi;
    const struct {
        std::string line, answer;
    } cases[] = {
        { "position startpos moves 5d5c\x1a",
            "info string error: move 1: move '5d5c?' is not a USI move\n" },
        { "position sfen kg\xc3\x28"
          "br/p4/5/4P/RBSGK b - 1",
            "info string error: sfen: unknown piece '?' in row 1\n" },
        { "\x1b[2Jisready", "info string error: unknown command '?[2Jisready'\n" },
    };
    // Every answer must quote the offending input with non-printable bytes shown as '?' and the
    // whole message kept on one line.
    for (const auto& c : cases)
        EXPECT_EQ(usi.Send(c.line), c.answer) << c.line;
    // A side-to-move field of 300 characters is far longer than the quote the session allows.
    const std::string longSide
        = usi.Send("position sfen kgsbr/p4/5/4P/RBSGK " + std::string(300, 'x') + " - 1");
    // The answer's length is fixed at the prefix plus 200 characters plus four more, so the long
    // field is shortened and does not reach the output whole.
    EXPECT_EQ(longSide.size(), std::string("info string error: ").size() + 200 + 4) << longSide;
}

TEST(UsiSession, QuitEndsTheConversationAndLinesAfterIt)
{
    Usi usi;
    EXPECT_TRUE(usi.GoesOn());
    // Quit prints nothing; only the return value of Handle changes.
    EXPECT_EQ(usi.Send("quit"), "");
    EXPECT_FALSE(usi.GoesOn());
}

TEST(UsiSession, PerftDividesByRootMove)
{
    Usi usi;
    // Without this line the session would run under its default minishogi rules.
    usi.Send("setoption name USI_Variant value velmora");
    const std::string answer = usi.Send("go perft 2");
    // Eight characters is exactly "5e5b: 2\n": the divided count lists that root move first, with
    // its two replies.
    EXPECT_EQ(answer.substr(0, 8), "5e5b: 2\n") << "the rook takes the pawn with check";
    // The total follows a blank line after the per-move counts; 181 is the sum over every root
    // move at depth 2.
    EXPECT_NE(answer.find("\n\nNodes searched: 181\n"), std::string::npos) << answer;
}

TEST(UsiSession, HearsIsReadyAndStopWhileItCountsAndKeepsOtherLinesForAfter)
{
    // Three lines queued before a seven-ply count, which is far too long to finish on its own.
    Usi usi;
    usi.Arrive("isready");
    usi.Arrive("position startpos moves 5d5c");
    usi.Arrive("stop");
    // isready is answered at once and stop ends the count, while the position line between them
    // prints nothing here and does not end the count.
    EXPECT_EQ(usi.Send("go perft 7"), "readyok\ninfo string perft stopped\n");
    // The held position was applied afterwards: the one-ply count now lists Gote's moves.
    EXPECT_EQ(usi.Send("go perft 1").substr(0, 6), "5a5b: ") << "Gote moves after 5d5c";
}

TEST(UsiSession, EndsAnOpenEndedMateSearchForTheNextCommand)
{
    Usi usi;
    usi.Send("setoption name Computer value classic");
    // Sente holds every kind of piece in hand against a lone king, so the mate search has much to
    // look at.
    usi.Send("position sfen 2k2/5/5/5/K4 b RBGSPrbgsp 1");
    usi.Arrive("isready");
    usi.Arrive("ponderhit");
    // A plain go arriving during an open-ended mate search is not served by it; it ends that
    // search and then runs itself.
    usi.Arrive("go");
    const std::string answer = usi.Send("go mate infinite");
    // rfind with position 0 tests for a prefix: isready was answered first, before any other text.
    EXPECT_EQ(answer.rfind("readyok\ninfo nodes ", 0), 0u) << answer;
    // The mate search reports a timeout when interrupted, and the queued go then prints its own
    // depth-4 info.
    const size_t timeout = answer.find(" time T nps N\ncheckmate timeout\ninfo depth 4 ");
    EXPECT_NE(timeout, std::string::npos) << answer;
    // The go's bestmove must come after the timeout, showing it ran as a separate search.
    EXPECT_NE(answer.find("\nbestmove ", timeout), std::string::npos) << answer;
}

TEST(UsiSession, GoMateAnswersWithALineThatTheRulesConfirm)
{
    const struct {
        const char* variant;
        const char* sfen;
        const char* answer; // the checkmate word that follows, or "line" for a mating line
    } cases[] = {
        { "velmora", "4k/2S2/3G1/5/K4 b P 1", "line" }, // P*1b
        { "minishogi", "4k/2S2/3G1/5/K4 b P 1", "nomate" }, // P*1b is forbidden
        { "minishogi", "k1r2/p2sb/3gP/1SB2/R1GK1 b - 11", "line" }, // a mate in three
        { "minishogi", "2k2/5/5/5/K4 b RGSP 1", "line" },
        { "minishogi", "rbsgk/4p/5/P4/KGSBR b - 1", "nomate" },
    };
    for (const auto& c : cases) {
        // A fresh session for each case, so a variant set by one case cannot leak into the next.
        Usi usi;
        usi.Send(std::string("setoption name USI_Variant value ") + c.variant);
        usi.Send(std::string("position sfen ") + c.sfen);
        const std::string answer = usi.Send("go mate 10000");
        // The mate answer is the last line, led by a newline and the word checkmate.
        const size_t at = answer.find("\ncheckmate ");
        ASSERT_NE(at, std::string::npos) << c.sfen << ": " << answer;
        // The 11 skips "\ncheckmate " and the 12 also drops the final newline; from
        // "...\ncheckmate P*1b\n" this leaves "P*1b".
        const std::string result = answer.substr(at + 11, answer.size() - at - 12);
        if (std::string(c.answer) != "line") {
            EXPECT_EQ(result, c.answer) << c.sfen;
            continue;
        }
        // Every move legal, every attacker's move a check, and the defender mated at the end.
        const int attacker = std::string(c.sfen).find(" b ") != std::string::npos ? Sente : Gote;
        std::istringstream line(result);
        std::string moves;
        int plies = 0;
        // The line is replayed one move at a time, each time as a full position command from the
        // start.
        for (std::string move; line >> move; ++plies) {
            moves += " " + move;
            // An empty answer means the session accepted every move so far as legal under the
            // chosen variant.
            ASSERT_EQ(usi.Send(std::string("position sfen ") + c.sfen + " moves" + moves), "")
                << c.sfen << ": " << result;
            // Plies counted from 0, so even counts are the attacker's moves; after each, the
            // defending king must be attacked in the position the session has just set up.
            if (plies % 2 == 0) {
                EXPECT_EQ(IsKingAttacked(1, -attacker), 1) << c.sfen << ": " << moves;
            }
        }
        // An odd length means the attacker made the last move.
        EXPECT_EQ(plies % 2, 1) << c.sfen << ": " << result;
        // With no legal reply the one-ply count is zero, which confirms the final position is mate
        // and not just check.
        EXPECT_NE(usi.Send("go perft 1").find("Nodes searched: 0\n"), std::string::npos)
            << c.sfen << ": " << result;
    }
}

TEST(UsiSession, PerftLeavesOutPawnDropMatesOnlyUnderStandardRules)
{
    Usi usi;
    // No variant is set, so the session's default minishogi rules apply, which forbid mating by a
    // pawn drop.
    usi.Send("position sfen 4k/2S2/3G1/5/K4 b P 1");
    std::string answer = usi.Send("go perft 1");
    EXPECT_EQ(answer.find("P*1b"), std::string::npos) << answer;
    // 31 moves without P*1b; under Velmora's rules the same position has 32, the pawn drop among
    // them.
    EXPECT_NE(answer.find("\n\nNodes searched: 31\n"), std::string::npos) << answer;
    usi.Send("setoption name USI_Variant value velmora");
    usi.Send("position sfen 4k/2S2/3G1/5/K4 b P 1");
    answer = usi.Send("go perft 1");
    EXPECT_NE(answer.find("P*1b: 1\n"), std::string::npos) << answer;
    EXPECT_NE(answer.find("\n\nNodes searched: 32\n"), std::string::npos) << answer;
}

TEST(UsiSession, PlaysItselfFromEveryLevelWithoutError)
{
    // Three starts: the full set, and two with Sente short of pieces on its back row.
    for (const char* start :
        { "kgsbr/p4/5/4P/RBSGK b - 1", "kgsbr/p4/5/4P/R1SGK b - 1", "kgsbr/p4/5/4P/2SGK b - 1" }) {
        Usi usi;
        usi.Send("setoption name USI_Variant value velmora");
        usi.Send("setoption name Computer value classic");
        std::string moves;
        // Twelve plies at most; each position line carries every move played so far.
        for (int ply = 0; ply < 12; ++ply) {
            const std::string answer
                = usi.Send("position sfen " + std::string(start) + " moves" + moves);
            // The session must accept every move it chose itself.
            ASSERT_EQ(answer, "") << moves;
            const std::string reply = usi.Send("go");
            const size_t at = reply.find("bestmove ");
            ASSERT_NE(at, std::string::npos) << reply;
            // Takes the text between "bestmove " (nine characters) and the end of that line.
            const std::string move = reply.substr(at + 9, reply.find('\n', at) - at - 9);
            // A resignation ends that game early; the next start is played in a fresh session.
            if (move == "resign")
                break;
            moves += " " + move;
        }
    }
}

namespace {

// The number after the word in an info line, or -1.
int64_t InfoNumber(const std::string& line, const std::string& word)
{
    // The spaces on both sides keep a word from matching inside a longer one, as "nodes" inside a
    // field name would.
    const size_t at = line.find(" " + word + " ");
    // Example: in "info depth 6 nodes 5000" the word "depth" gives at on the space before it, the
    // number starts at at + 5 + 2, and std::stoll reads 6, stopping at the next space.
    return at == std::string::npos ? -1 : std::stoll(line.substr(at + word.size() + 2));
}

} // namespace

TEST(StrongUsiSession, StopsAtTheDepthOrTheNodesItIsGiven)
{
    // No Computer option is set, so the session uses its default strong search.
    Usi usi;
    const std::vector<std::string> deep = Lines(usi.Send("go depth 6"));
    ASSERT_GE(deep.size(), 2u);
    // The last info line, just before bestmove, must report exactly the depth asked for.
    EXPECT_EQ(InfoNumber(deep[deep.size() - 2], "depth"), 6) << deep[deep.size() - 2];
    EXPECT_EQ(deep.back().rfind("bestmove ", 0), 0u);
    const std::vector<std::string> counted = Lines(usi.Send("go nodes 5000"));
    ASSERT_GE(counted.size(), 2u);
    // Under a node limit the final report must show exactly the limit, not the count rounded past
    // it.
    EXPECT_EQ(InfoNumber(counted[counted.size() - 2], "nodes"), 5000)
        << counted[counted.size() - 2];
}

TEST(StrongUsiSession, WritesEveryInfoFieldAFrontEndReads)
{
    Usi usi;
    for (const std::string& line : Lines(usi.Send("go depth 4"))) {
        // Only info lines need the fields; the bestmove line is skipped.
        if (line.rfind("bestmove ", 0) == 0)
            continue;
        for (const char* field : { " depth ", " seldepth ", " multipv ", " score ", " nodes ",
                 " nps ", " hashfull ", " time ", " pv " })
            EXPECT_NE(line.find(field), std::string::npos) << field << " in " << line;
    }
}

TEST(StrongUsiSession, MultiPvListsDistinctMovesBestFirst)
{
    Usi usi;
    usi.Send("setoption name MultiPV value 3");
    const std::vector<std::string> lines = Lines(usi.Send("go depth 5"));
    // With three lines asked for, the final report is the three info lines just before the
    // bestmove line.
    std::vector<std::string> last; // the final report: the three lines before bestmove
    for (size_t i = lines.size() - 4; i + 1 < lines.size(); ++i)
        last.push_back(lines[i]);
    std::set<std::string> moves;
    for (size_t i = 0; i < last.size(); ++i) {
        EXPECT_EQ(InfoNumber(last[i], "multipv"), int64_t(i + 1)) << last[i];
        // Four characters is the length of a board move such as 4e3d or a drop such as G*5b,
        // enough to tell the moves apart.
        moves.insert(last[i].substr(last[i].find(" pv ") + 4, 4));
        if (i > 0) {
            // Best first means each line's centipawn score is no higher than the one before.
            EXPECT_LE(InfoNumber(last[i], "cp"), InfoNumber(last[i - 1], "cp")) << last[i];
        }
    }
    // Three different first moves: the lines do not repeat one move.
    EXPECT_EQ(moves.size(), 3u);
}

TEST(StrongUsiSession, HearsIsReadyStopAndPonderHitWhileItThinks)
{
    Usi usi;
    // Both lines are waiting before the search starts, so it should stop almost at once.
    usi.Arrive("isready");
    usi.Arrive("stop");
    const std::string infinite = usi.Send("go infinite");
    EXPECT_NE(infinite.find("readyok\n"), std::string::npos) << infinite;
    std::vector<std::string> lines = Lines(infinite);
    EXPECT_EQ(lines.back().rfind("bestmove ", 0), 0u) << infinite;
    // A low node count on the last info line shows the stop was heard at once.
    EXPECT_LT(InfoNumber(lines[lines.size() - 2], "nodes"), 100'000) << "stopped at once";

    usi.Arrive("ponderhit");
    // Ponderhit turns the ponder search into one on the clock, which must then end by itself
    // within its 100 ms byoyomi.
    lines = Lines(usi.Send("go ponder btime 0 wtime 0 byoyomi 100"));
    EXPECT_EQ(lines.back().rfind("bestmove ", 0), 0u) << "a search on the clock after ponderhit";
    // If the ponder search had printed a second bestmove, it would appear here before readyok.
    EXPECT_EQ(usi.Send("isready"), "readyok\n") << "one bestmove per go";
}

#ifdef __linux__
// A front end starts its clock after readyok: the strong search's table is supplied then, not
// during the first move. The classic computer has no table to wait for.
TEST(StrongUsiSession, IsReadySuppliesTheTableOnlyForTheStrongSearch)
{
    // 32 MB is asked for, and the strong session must grow by at least 31 of them.
    constexpr long Megabytes = 32;
    for (const bool strong : { false, true }) {
        // The trace names which computer a failure belongs to.
        SCOPED_TRACE(strong ? "strong" : "classic");
        Usi usi;
        usi.Send("setoption name USI_Hash value " + std::to_string(Megabytes));
        usi.Send(std::string("setoption name Computer value ") + (strong ? "strong" : "classic"));
        // Resident memory is measured around isready alone, so only what that line supplies is
        // counted.
        const long before = ResidentBytes();
        EXPECT_EQ(usi.Send("isready"), "readyok\n");
        const long grown = ResidentBytes() - before;
        // The strong table shows as resident memory; the classic computer grows by less than 1 MB.
        if (strong)
            EXPECT_GE(grown, (Megabytes - 1) << 20);
        else
            EXPECT_LT(grown, 1 << 20);
    }
}
#endif

TEST(StrongUsiSession, ALineThatIsNotForTheSearchEndsAnInfiniteOneAndWaits)
{
    Usi usi;
    // A position line is not a search command: it ends the infinite search and is then applied.
    usi.Arrive("position startpos moves 5d5c");
    const std::vector<std::string> lines = Lines(usi.Send("go infinite"));
    EXPECT_EQ(lines.back().rfind("bestmove 5d5c", 0), std::string::npos) << "Sente's move";
    // Gote to move shows the position came after the search, not during it.
    EXPECT_EQ(usi.SideToMove(), Gote) << "the position came after the search";
}

TEST(StrongUsiSession, PondersOnASingleLegalMoveUntilPonderHit)
{
    Usi usi;
    // Gote to move here with a single legal reply, the 1a2b that the last check expects.
    usi.Send("position sfen 4k/3G1/5/5/K4 w - 1");
    for (int i = 0; i < 3; ++i)
        usi.Arrive("isready");
    usi.Arrive("ponderhit");
    const std::vector<std::string> lines = Lines(usi.Send("go ponder btime 0 wtime 0 byoyomi 50"));
    // Everything queued was taken, so the session kept pondering and answering isready until
    // ponderhit.
    EXPECT_TRUE(usi.AllArrived()) << "answered before ponderhit";
    // Each isready got its own readyok while pondering.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "readyok"), 3);
    EXPECT_EQ(lines.back().rfind("bestmove 1a2b", 0), 0u) << lines.back();
}

TEST(StrongUsiSession, AnInfiniteSearchAnnouncesAProvedMateOnce)
{
    Usi usi;
    usi.Send("position sfen 4k/5/5/5/K4 b G 1");
    // Stop comes long after the mate is seen: many lines to read first.
    usi.AwaitPrinted(" score mate ");
    // Two thousand isready lines keep the search running for many more polls after the mate is
    // found.
    for (int i = 0; i < 2000; ++i)
        usi.Arrive("isready");
    usi.Arrive("stop");
    const std::vector<std::string> lines = Lines(usi.Send("go infinite"));
    EXPECT_TRUE(usi.AllArrived());
    const auto mates = std::count_if(lines.begin(), lines.end(),
        [](const std::string& line) { return line.find(" score mate 9 ") != std::string::npos; });
    // However many iterations follow, the line with this mate score is printed only once.
    EXPECT_EQ(mates, 1);
    // The drop of the gold in hand on 2c is the move the session must settle on.
    EXPECT_EQ(lines.back().rfind("bestmove G*2c", 0), 0u) << lines.back();
}
