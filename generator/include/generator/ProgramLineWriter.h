#pragma once

#include "generator/ControllerDialect.h"
#include "generator/NumberFormat.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tapergcode {

// Writes every line of one program run: block numbers, hidden comments, the
// text of every move and every word the controller reads differently. Each
// line is built in one buffer and handed, without its line end, to the
// sink; without a sink the lines are kept (Lines()).
class ProgramLineWriter {
public:
    using LineSink = std::function<void(std::string_view line)>;

    // Block numbers step by `blockIncrement` (1 where it is less).
    ProgramLineWriter(bool numberLines, bool hideComments, int blockIncrement, const MachineOptions& machine = {},
                      LineSink sink = {});

    const ControllerDialect& Dialect() const { return Dialect_; }

    // Appends a code line, with the next block number when numbering is on.
    void AddCodeLine(std::string_view text);

    // Appends a comment line (text with its parentheses), numbered like a
    // code line; appends nothing and takes no number while comments are
    // hidden, so the code lines stay numbered without gaps.
    void AddCommentLine(std::string_view text);

    // Appends "<word> X<x> Z<z>", for example "G01 X-0.0500 Z-0.5000" (X
    // negated for a rear toolpost). With
    // rapids one axis at a time, a G00 that changes both X and Z becomes two
    // lines, "G00 X<x>" and "G00 Z<z>": X first when the tool moves away from
    // the lathe axis (or from where the program does not know), Z first when
    // it moves toward it, so the tool is always outside before it travels
    // along Z and travels along Z before it goes in.
    void AddMove(std::string_view word, double x, double z, NumberPattern pattern = NumberPattern::Coordinate);

    // Appends "<word> <letter><value>": a move along one axis.
    void AddAxisMove(std::string_view word, char letter, double value,
                     NumberPattern pattern = NumberPattern::Coordinate);

    // Words the next move's line begins with (the control's nose radius
    // compensation, which takes effect on that move).
    void PrefixNextMove(std::string words) { MovePrefix_ = std::move(words); }

    // Appends "<code> <letter><where the tool stands>", the number as the
    // last move wrote it: a return whose intermediate point is the tool's
    // own position ("G28 X31.", "G28 Z1."). False, and nothing written,
    // where no move has placed the tool along that axis.
    bool AddWordsAtHere(std::string_view code, char letter);

    // Appends the feed word, "F<feed>".
    void AddFeedWord(double feed);

    // The lines a tape-mark controller wants around the program: "%" and
    // "O<number> (<NAME>)" before (a number outside 1 to 9999 is taken as
    // 1000), "%" after; nothing for other controllers. Neither takes a block
    // number.
    void AddProgramStart(int programNumber, std::string_view name);
    void AddProgramEnd();

    // "<letter><number>", with a point wherever the controller needs one.
    std::string NumberWord(char letter, double value, NumberPattern pattern) const;

    const std::vector<std::string>& Lines() const { return Lines_; }
    std::vector<std::string> TakeLines() { return std::move(Lines_); }

private:
    // A comment longer than the control's line takes, with its block
    // number, is cut at a word and ends "...)".
    void FitToLine(std::string& comment) const;
    // Begins the line with its block number when numbering is on.
    void StartLine();
    // Hands the line to the sink, or keeps it.
    void EndLine();
    // "<letter><number>", with a point wherever the controller needs one.
    void AppendNumberWord(std::string& line, char letter, double value, NumberPattern pattern) const;

    LineSink Sink_;
    std::string MovePrefix_;
    std::string Line_; // the line being written, its room kept from line to line
    const ControllerDialect& Dialect_;
    bool OneAxisRapids_;
    bool MirrorX_; // a rear toolpost: every X written negative
    // Where the last move left the tool, as the controller read it; empty
    // until a move gives it.
    std::optional<double> LastX_;
    std::optional<double> LastZ_;
    // Where the last moves sent the tool, as given to the writer (X
    // mirrored already), and their pattern: a few stores per move, the
    // number formatted only when a return asks for it.
    struct Here {
        double Value = 0;
        NumberPattern Pattern = NumberPattern::Coordinate;
    };
    std::optional<Here> HereX_;
    std::optional<Here> HereZ_;
    bool NumberLines_;
    bool HideComments_;
    // 64 bits, so a huge increment on a long program can never overflow;
    // such numbers are simply written as they are.
    long long BlockIncrement_;
    long long NextBlockNumber_;
    std::vector<std::string> Lines_;
};

} // namespace tapergcode
