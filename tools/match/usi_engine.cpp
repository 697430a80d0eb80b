/*
 * Speaks USI to one engine process. Start runs the usi/usiok handshake, picks up the engine's name
 * and any variant option, sends setoptions and waits for readyok. Think sends a position and a go,
 * keeping info scores until bestmove or the deadline, and Finish ends the game and stops the
 * process. Every line out goes through Send and every line in through ReadLine, which echo it to
 * the log when there is one, tagged with the engine's name.
 */
#include "usi_engine.h"

#include <cstdlib>
#include <sstream>

namespace {

using Clock = EngineProcess::Clock;

// An engine that takes longer than this to start or to say it is ready is taken as broken.
constexpr std::chrono::seconds HandshakePatience { 10 };
// The words that name the rule set in engines that play several.
constexpr const char* VariantOptions[] = { "USI_Variant", "UCI_Variant" };

std::vector<std::string> Words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

bool StartsWith(const std::string& line, const std::string& word)
{
    // Matches whole words only: "info" starts "info depth 5" and "info", but not "infos".
    return line.compare(0, word.size(), word) == 0
        && (line.size() == word.size() || line[word.size()] == ' ');
}

// The variant option a declaration line offers with the value among its choices, or "".
std::string VariantOptionOffering(const std::string& line, const std::string& variant)
{
    // For "option name USI_Variant type combo default shogi var shogi var minishogi" and variant
    // "minishogi" the result is "USI_Variant". A var naming another variant, or an option outside
    // VariantOptions, gives "".
    const std::vector<std::string> words = Words(line);
    if (words.size() < 3 || words[0] != "option" || words[1] != "name")
        return "";
    for (const char* option : VariantOptions)
        if (words[2] == option)
            for (size_t i = 3; i + 1 < words.size(); ++i)
                if (words[i] == "var" && words[i + 1] == variant)
                    return option;
    return "";
}

} // namespace

std::optional<int> ReportedScore(const std::string& line)
{
    const std::vector<std::string> words = Words(line);
    // Only the first "score" with two words after it counts. "score cp 35" gives 35, "score mate
    // -3" gives -(100000 - 3) = -99997, and "score mate +" gives 100000. An unknown unit or a
    // number stoi cannot read gives nothing.
    for (size_t i = 0; i + 2 < words.size(); ++i) {
        if (words[i] != "score")
            continue;
        const std::string& value = words[i + 2];
        try {
            if (words[i + 1] == "cp")
                return std::stoi(value);
            if (words[i + 1] == "mate") {
                // "+" and "-" are mates of unknown distance.
                const int plies = value == "+" || value == "-" ? 0 : std::abs(std::stoi(value));
                const int mate = UsiEngine::MateCentipawns - plies;
                return value.front() == '-' ? -mate : mate;
            }
        } catch (const std::exception&) {
        }
        return std::nullopt;
    }
    return std::nullopt;
}

bool UsiEngine::Start(
    const EngineSetup& setup, const std::string& variant, std::ostream* log, std::string& error)
{
    log_ = log;
    // Until usiok comes, the log tags lines with the command, since no name is known yet. The name
    // from "id name X" (after its eight-character prefix) then replaces it.
    tag_ = setup.command;
    name_ = setup.command;
    swapClocks_ = setup.swapClocks;
    process_ = std::make_unique<EngineProcess>(setup.command, log != nullptr);
    std::vector<std::string> lines;
    if (!Send("usi") || !ReadUntil("usiok", Clock::now() + HandshakePatience, &lines))
        return error = "'" + setup.command + "' did not answer usi with usiok", false;
    std::string variantOption;
    for (const std::string& line : lines) {
        if (StartsWith(line, "id name") && line.size() > 8)
            name_ = line.substr(8);
        if (variantOption.empty())
            variantOption = VariantOptionOffering(line, variant);
    }
    tag_ = name_;
    // When the setup sets the variant option itself, the automatic one is dropped so the engine
    // hears only the setup's value. Otherwise the automatic one goes first, before the setup's
    // options.
    for (const auto& [name, value] : setup.options)
        if (name == variantOption)
            variantOption.clear();
    if (!variantOption.empty())
        Send("setoption name " + variantOption + " value " + variant);
    for (const auto& [name, value] : setup.options)
        Send("setoption name " + name + " value " + value);
    // Sending isready after the setoptions makes readyok the engine's answer that it is ready with
    // them, before any game starts.
    if (!Send("isready") || !ReadUntil("readyok", Clock::now() + HandshakePatience, nullptr))
        return error = name_ + " did not answer isready with readyok", false;
    return true;
}

UsiEngine::Answer UsiEngine::Think(
    const std::string& position, const std::string& go, std::chrono::milliseconds patience)
{
    Answer answer;
    if (!Send(position) || !Send(go))
        return answer;
    const Clock::time_point start = Clock::now();
    const Clock::time_point deadline = start + patience;
    for (std::string line;;) {
        const EngineProcess::Read read = ReadLine(line, deadline);
        // Updated after every read, so a timeout or a closed pipe still reports how long the wait
        // was.
        answer.used = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
        if (read == EngineProcess::Read::Closed)
            return answer;
        // A timeout sends stop and returns at once with no move.
        if (read == EngineProcess::Read::Timeout) {
            answer.reply = Reply::Timeout;
            Send("stop");
            return answer;
        }
        if (StartsWith(line, "info"))
            if (const std::optional<int> score = ReportedScore(line))
                answer.score = score;
        if (StartsWith(line, "bestmove")) {
            const std::vector<std::string> words = Words(line);
            answer.reply = Reply::Move;
            answer.move = words.size() > 1 ? words[1] : "";
            return answer;
        }
    }
}

void UsiEngine::Finish(const std::string& result)
{
    // Does nothing before Start or after an earlier Finish, since process_ is reset at the end.
    if (!process_)
        return;
    Send("gameover " + result);
    Send("quit");
    process_->Stop(std::chrono::milliseconds(1000));
    process_.reset();
}

bool UsiEngine::Send(const std::string& line)
{
    if (log_)
        *log_ << tag_ << " < " << line << '\n';
    return process_->Send(line);
}

EngineProcess::Read UsiEngine::ReadLine(std::string& line, Clock::time_point deadline)
{
    const EngineProcess::Read read = process_->ReadLine(line, deadline);
    if (log_ && read == EngineProcess::Read::Line)
        *log_ << tag_ << " > " << line << '\n';
    return read;
}

bool UsiEngine::ReadUntil(
    const std::string& word, Clock::time_point deadline, std::vector<std::string>* lines)
{
    for (std::string line; ReadLine(line, deadline) == EngineProcess::Read::Line;) {
        if (lines)
            lines->push_back(line);
        if (StartsWith(line, word))
            return true;
    }
    return false;
}
