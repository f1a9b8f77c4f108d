#include "generator/ProgramLineWriter.h"

#include "generator/ControlText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace tapergcode {

namespace {

// Comment text for a control that reads capitals only: the letters a to z
// become capitals whatever the regional rules, and parentheses, which would
// end the comment early, become brackets.
void CapitalsWithoutParentheses(std::string::iterator first, std::string::iterator last)
{
    for (; first != last; ++first) {
        char& c = *first;
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        } else if (c == '(') {
            c = '[';
        } else if (c == ')') {
            c = ']';
        }
    }
}

} // namespace

ProgramLineWriter::ProgramLineWriter(bool numberLines, bool hideComments, int blockIncrement,
                                     const MachineOptions& machine, LineSink sink)
    : Sink_(std::move(sink)), Dialect_(DialectOf(machine.Dialect)), OneAxisRapids_(machine.RapidsOneAxisAtATime()),
      MirrorX_(machine.RearToolpost), NumberLines_(numberLines), HideComments_(hideComments),
      BlockIncrement_(std::max(blockIncrement, 1)), NextBlockNumber_(BlockIncrement_)
{
    // An increment past the largest block number could never be written.
    if (Dialect_.MostBlockNumber > 0 && BlockIncrement_ > Dialect_.MostBlockNumber) {
        BlockIncrement_ = NextBlockNumber_ = 1;
    }
}

void ProgramLineWriter::StartLine()
{
    Line_.clear();
    if (!NumberLines_) {
        return;
    }
    if (Dialect_.MostBlockNumber > 0 && NextBlockNumber_ > Dialect_.MostBlockNumber) {
        NextBlockNumber_ = BlockIncrement_;
    }
    Line_ += 'N';
    AppendInteger(Line_, NextBlockNumber_);
    Line_ += ' ';
    NextBlockNumber_ += BlockIncrement_;
}

void ProgramLineWriter::EndLine()
{
    if (Sink_) {
        Sink_(Line_);
    } else {
        Lines_.push_back(Line_);
    }
}

void ProgramLineWriter::AddCodeLine(std::string_view text)
{
    // What the control would take as a command or an end of file, not as
    // text, is written as a blank (the plan says so in its warnings).
    std::string readable;
    if (FindSpecialCharacter(text, Dialect_) != std::string_view::npos) {
        readable = TextForControl(text, Dialect_);
        text = readable;
    }
    StartLine();
    if (Dialect_.Comments == CommentStyle::SemicolonToLineEnd && text.size() >= 2 && text.front() == '(' &&
        text.back() == ')') {
        // A line that is one comment: Sinumerik's comments run from ";" to
        // the line's end, and a parenthesis is no comment there.
        Line_ += "; ";
        Line_ += text.substr(1, text.size() - 2);
    } else {
        Line_ += text;
    }
    EndLine();
}

void ProgramLineWriter::AddCommentLine(std::string_view text)
{
    if (HideComments_) {
        return;
    }
    std::string comment(text);
    FitToLine(comment);
    if (!Dialect_.CapitalComments || comment.size() < 2) {
        AddCodeLine(comment);
        return;
    }
    // The comment's own parentheses stay; what is inside them is written
    // as such a control reads it.
    CapitalsWithoutParentheses(comment.begin() + 1, comment.end() - 1);
    AddCodeLine(comment);
}

void ProgramLineWriter::FitToLine(std::string& comment) const
{
    std::size_t room = Dialect_.LongestLine;
    if (NumberLines_) {
        // "N<number> ", as StartLine will write it.
        const long long number = Dialect_.MostBlockNumber > 0 && NextBlockNumber_ > Dialect_.MostBlockNumber
                                     ? BlockIncrement_
                                     : NextBlockNumber_;
        room -= std::min(room, FormatInteger(number).size() + 2);
    }
    if (comment.size() <= room || comment.size() < 2 || comment.front() != '(' || comment.back() != ')' || room < 8) {
        return;
    }
    constexpr std::string_view Cut = "...)";
    std::size_t keep = room - Cut.size();
    const std::size_t blank = comment.rfind(' ', keep);
    if (blank != std::string::npos && blank > 1) {
        keep = blank;
    }
    comment.resize(keep);
    comment += Cut;
}

void ProgramLineWriter::AppendNumberWord(std::string& line, char letter, double value, NumberPattern pattern) const
{
    line += letter;
    const std::size_t numberAt = line.size();
    AppendNumber(line, value, pattern);
    if (Dialect_.PointInEveryNumber && line.find('.', numberAt) == std::string::npos &&
        line.find_first_of("0123456789", numberAt) != std::string::npos) {
        line += '.';
    }
}

std::string ProgramLineWriter::NumberWord(char letter, double value, NumberPattern pattern) const
{
    std::string word;
    AppendNumberWord(word, letter, value, pattern);
    return word;
}

namespace {

// The value a controller reads from a number as written.
double WrittenValue(std::string_view word)
{
    double value = 0;
    const char* first = word.data() + 1;
    std::from_chars(first, word.data() + word.size(), value);
    return value;
}

} // namespace

void ProgramLineWriter::AddMove(std::string_view word, double x, double z, NumberPattern pattern)
{
    if (MirrorX_) {
        x = -x;
    }
    HereX_ = Here{x, pattern};
    HereZ_ = Here{z, pattern};
    if (OneAxisRapids_) {
        const std::string xWord = NumberWord('X', x, pattern);
        const std::string zWord = NumberWord('Z', z, pattern);
        // Where the tool is, as the controller reads the words.
        const double newX = WrittenValue(xWord);
        const double newZ = WrittenValue(zWord);
        const bool xChanges = !LastX_ || *LastX_ != newX;
        const bool zChanges = !LastZ_ || *LastZ_ != newZ;
        // Mirrored for a rear toolpost, so its program is the front one's
        // with X negated, line for line.
        const bool towardAxis = LastX_ && (MirrorX_ ? newX > *LastX_ : newX < *LastX_);
        LastX_ = newX;
        LastZ_ = newZ;
        std::string prefix = std::move(MovePrefix_);
        MovePrefix_.clear();
        if (!prefix.empty()) {
            prefix += ' ';
        }
        prefix += word;
        prefix += ' ';
        if (word == "G00" && xChanges && zChanges) {
            AddCodeLine(prefix + (towardAxis ? zWord : xWord));
            AddCodeLine(std::string(word) + " " + (towardAxis ? xWord : zWord));
        } else {
            AddCodeLine(prefix + xWord + " " + zWord);
        }
        return;
    }
    // The common case, written straight into the line.
    StartLine();
    if (!MovePrefix_.empty()) {
        Line_ += MovePrefix_;
        Line_ += ' ';
        MovePrefix_.clear();
    }
    Line_ += word;
    Line_ += ' ';
    AppendNumberWord(Line_, 'X', x, pattern);
    Line_ += ' ';
    AppendNumberWord(Line_, 'Z', z, pattern);
    EndLine();
}

void ProgramLineWriter::AddAxisMove(std::string_view word, char letter, double value, NumberPattern pattern)
{
    if (MirrorX_ && letter == 'X') {
        value = -value;
    }
    (letter == 'X' ? HereX_ : HereZ_) = Here{value, pattern};
    StartLine();
    Line_ += word;
    Line_ += ' ';
    const std::size_t at = Line_.size();
    AppendNumberWord(Line_, letter, value, pattern);
    // Where the tool now is, as the controller reads the word.
    (letter == 'X' ? LastX_ : LastZ_) = WrittenValue(std::string_view(Line_).substr(at));
    EndLine();
}

bool ProgramLineWriter::AddWordsAtHere(std::string_view code, char letter)
{
    const std::optional<Here>& here = letter == 'X' ? HereX_ : HereZ_;
    if (!here) {
        return false;
    }
    StartLine();
    Line_ += code;
    Line_ += ' ';
    AppendNumberWord(Line_, letter, here->Value, here->Pattern);
    EndLine();
    return true;
}

void ProgramLineWriter::AddFeedWord(double feed)
{
    StartLine();
    AppendNumberWord(Line_, 'F', feed, NumberPattern::Feed);
    EndLine();
}

void ProgramLineWriter::AddProgramStart(int programNumber, std::string_view name)
{
    if (!Dialect_.TapeMarks) {
        return;
    }
    if (!MachineOptions::IsProgramNumber(programNumber)) {
        programNumber = MachineOptions().ProgramNumber;
    }
    std::string number = FormatInteger(programNumber);
    number.insert(0, number.size() < 4 ? 4 - number.size() : 0, '0');
    std::string title = TextForControl(name, Dialect_);
    CapitalsWithoutParentheses(title.begin(), title.end());
    for (const std::string& line : {std::string("%"), "O" + number + " (" + title + ")"}) {
        Line_.clear();
        Line_ += line;
        EndLine();
    }
}

void ProgramLineWriter::AddProgramEnd()
{
    if (Dialect_.TapeMarks) {
        // Built up rather than assigned: GCC 12 warns falsely (-Wrestrict)
        // on assigning a one-letter literal here.
        Line_.clear();
        Line_ += '%';
        EndLine();
    }
}

} // namespace tapergcode
