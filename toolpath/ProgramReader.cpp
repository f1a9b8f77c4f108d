#include "toolpath/ProgramReader.h"

#include "catalogue/Units.h"
#include "text/TextLines.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace tapergcode {

namespace {

// No lathe travels ten metres: a larger number is a typing slip, and keeping
// it out keeps every later sum finite.
constexpr double MostCoordinate = 1e7;

enum class Motion { None, Rapid, Feed, Arc };

// The modal state a controller carries from line to line.
struct ModalState {
    Motion Mode = Motion::None;
    bool Millimetres = true;
    bool DiameterMode = true;
    bool Incremental = false;
    bool FeedPerMinute = true;
    bool ConstantSurfaceSpeed = false;
    double Feed = 0;         // as written, in the program's unit
    double Spindle = 0;      // the last S word
    std::optional<double> X; // mm, diameter; empty until a move sets it
    std::optional<double> Z;
};

// The words of one line that matter to the path.
struct LineWords {
    std::optional<Motion> MotionWord;
    std::optional<double> X;
    std::optional<double> Z;
};

bool IsSpace(char c)
{
    return c == ' ' || c == '\t';
}

bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char Upper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// A G-code number: optional sign, digits with at most one point. Returns the
// characters read (0 when there is no number).
std::size_t ReadNumber(std::string_view text, double& value)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t digitsStart = i;
    bool digits = false;
    bool point = false;
    while (i < text.size()) {
        if (text[i] >= '0' && text[i] <= '9') {
            digits = true;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
        ++i;
    }
    if (!digits) {
        return 0;
    }
    double magnitude = 0;
    const char* first = text.data() + digitsStart;
    const char* last = text.data() + i;
    const auto [end, error] = std::from_chars(first, last, magnitude, std::chars_format::fixed);
    if (end != last || error != std::errc{}) {
        return 0;
    }
    value = negative ? -magnitude : magnitude;
    return i;
}

bool SameLetters(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Upper(x) == Upper(y); });
}

// The cycle named by a pass comment such as "Taper Roughing Loop 3 ".
std::string_view PassCommentCycle(std::string_view comment)
{
    static constexpr std::array<std::string_view, 3> Cycles = {"Face", "Cylinder", "Taper"};
    for (std::string_view cycle : Cycles) {
        constexpr std::string_view Loop = " Roughing Loop";
        if (comment.size() >= cycle.size() + Loop.size() && SameLetters(comment.substr(0, cycle.size()), cycle) &&
            SameLetters(comment.substr(cycle.size(), Loop.size()), Loop)) {
            return cycle;
        }
    }
    return {};
}

class Reader {
public:
    explicit Reader(const ReaderAssumptions& assumptions) : Fanuc_(assumptions.Dialect == Controller::Fanuc)
    {
        State_.Millimetres = assumptions.Millimetres;
        State_.DiameterMode = assumptions.DiameterMode;
        State_.FeedPerMinute = assumptions.FeedPerMinute;
    }

    void ReadLine(std::size_t lineIndex, std::string_view line)
    {
        Line_ = lineIndex;
        LineWords words;
        bool arcLine = false;
        std::size_t i = 0;
        while (i < line.size()) {
            const char c = line[i];
            if (IsSpace(c)) {
                ++i;
            } else if (c == '(') {
                const std::size_t close = line.find(')', i + 1);
                const std::size_t end = close == std::string_view::npos ? line.size() : close;
                NoteComment(line.substr(i + 1, end - i - 1));
                i = close == std::string_view::npos ? line.size() : close + 1;
            } else if (c == ';') {
                break;
            } else if (c == '%' || c == '/') {
                // Tape marks and block-delete slashes change nothing drawn.
                ++i;
            } else if (IsLetter(c)) {
                std::size_t j = i + 1;
                while (j < line.size() && IsSpace(line[j])) {
                    ++j;
                }
                double value = 0;
                const std::size_t length = ReadNumber(line.substr(j), value);
                const std::size_t end = j + length;
                if (length == 0) {
                    Note(line.substr(i, 1));
                    i = j;
                    continue;
                }
                ReadWord(Upper(c), value, line.substr(i, end - i), words, arcLine);
                i = end;
            } else {
                // Text that is no word at all: noted up to the next word or space.
                std::size_t j = i + 1;
                while (j < line.size() && !IsLetter(line[j]) && !IsSpace(line[j]) && line[j] != '(' && line[j] != ';') {
                    ++j;
                }
                Note(line.substr(i, j - i));
                i = j;
            }
        }
        Move(words, arcLine);
    }

    ReadProgramResult Result;

private:
    void Note(std::string_view word) { Result.Notes.push_back({Line_, std::string(word)}); }

    void NoteComment(std::string_view comment)
    {
        const std::string_view cycle = PassCommentCycle(comment);
        if (cycle.empty()) {
            return;
        }
        if (Result.Passes.empty() || Result.Passes.back().Cycle != cycle) {
            Result.Passes.push_back({std::string(cycle), 0});
        }
        ++Result.Passes.back().Passes;
    }

    double ToMillimetres(double value) const { return State_.Millimetres ? value : value * MillimetresPerInch; }

    void ReadWord(char letter, double value, std::string_view written, LineWords& words, bool& arcLine)
    {
        switch (letter) {
        case 'G':
            ReadGWord(value, written, words, arcLine);
            return;
        case 'X':
        case 'Z':
            if (std::fabs(value) * MillimetresPerInch * 2 > MostCoordinate) {
                break;
            }
            (letter == 'X' ? words.X : words.Z) = value;
            return;
        case 'F':
            State_.Feed = value;
            return;
        case 'S':
            State_.Spindle = value;
            return;
        case 'N':
        case 'O':
            // Block and program numbers.
            return;
        case 'I':
        case 'J':
        case 'K':
        case 'R':
            if (arcLine || State_.Mode == Motion::Arc) {
                return; // the arc's own words; the arc is noted already
            }
            break;
        default:
            break;
        }
        Note(written);
    }

    void ReadGWord(double value, std::string_view written, LineWords& words, bool& arcLine)
    {
        const double whole = std::floor(value);
        if (whole != value || value < 0 || value > 999) {
            Note(written);
            return;
        }
        const int number = static_cast<int>(whole);
        if (Fanuc_) {
            switch (number) {
            case 98:
                State_.FeedPerMinute = true;
                return;
            case 99:
                State_.FeedPerMinute = false;
                return;
            case 7:
            case 8:
            case 90:
            case 91:
            case 94:
            case 95:
                Note(written);
                return;
            default:
                break;
            }
        }
        switch (number) {
        case 0:
            words.MotionWord = Motion::Rapid;
            return;
        case 1:
            words.MotionWord = Motion::Feed;
            return;
        case 2:
        case 3:
            words.MotionWord = Motion::Arc;
            arcLine = true;
            break; // noted: arcs are not drawn
        case 7:
            State_.DiameterMode = true;
            return;
        case 8:
            State_.DiameterMode = false;
            return;
        case 20:
            State_.Millimetres = false;
            return;
        case 21:
            State_.Millimetres = true;
            return;
        case 90:
            State_.Incremental = false;
            return;
        case 91:
            State_.Incremental = true;
            break; // noted: incremental moves are not drawn
        case 94:
            State_.FeedPerMinute = true;
            return;
        case 95:
            State_.FeedPerMinute = false;
            return;
        case 96:
            State_.ConstantSurfaceSpeed = true;
            return;
        case 97:
            State_.ConstantSurfaceSpeed = false;
            return;
        default:
            break;
        }
        Note(written);
    }

    void Move(const LineWords& words, bool arcLine)
    {
        if (words.MotionWord) {
            State_.Mode = *words.MotionWord;
        }
        if (!words.X && !words.Z) {
            return;
        }
        const double xScale = State_.DiameterMode ? 1.0 : 2.0;
        const auto target = [&](const std::optional<double>& word, const std::optional<double>& now, double scale) {
            std::optional<double> value = now;
            if (word) {
                const double written = ToMillimetres(*word) * scale;
                value = State_.Incremental ? (now ? std::optional<double>(*now + written) : std::nullopt) : written;
            }
            return value;
        };
        const std::optional<double> x = target(words.X, State_.X, xScale);
        const std::optional<double> z = target(words.Z, State_.Z, 1.0);

        const bool wasKnown = State_.X && State_.Z;
        const ToolPoint start{State_.X.value_or(0), State_.Z.value_or(0)};
        State_.X = x;
        State_.Z = z;
        if (State_.Mode == Motion::Arc && !arcLine) {
            Note("G02/G03"); // a modal arc, not drawn
            return;
        }
        if (State_.Mode == Motion::None) {
            Note(words.X ? "X" : "Z"); // a position without a motion in force
            return;
        }
        if (State_.Mode == Motion::Arc || State_.Incremental || !x || !z) {
            return;
        }
        ToolMove move;
        move.Line = Line_;
        move.Kind = State_.Mode == Motion::Rapid ? MoveKind::Rapid : MoveKind::Feed;
        move.End = {*x, *z};
        move.StartKnown = wasKnown;
        move.Start = wasKnown ? start : move.End;
        move.Feed = ToMillimetres(State_.Feed);
        move.FeedUnit = State_.FeedPerMinute ? FeedMode::PerMinute : FeedMode::PerRevolution;
        move.SpindleRpm = State_.ConstantSurfaceSpeed ? 0 : State_.Spindle;
        Result.Moves.push_back(move);
    }

    bool Fanuc_;
    ModalState State_;
    std::size_t Line_ = 0;
};

} // namespace

ReadProgramResult ReadProgram(std::string_view text, const ReaderAssumptions& assumptions)
{
    Reader reader(assumptions);
    // Most lines of a program are moves: one move per 28 bytes is the size
    // of a roughing pass's lines, so the list rarely grows again.
    reader.Result.Moves.reserve(text.size() / 28);
    std::size_t lineIndex = 0;
    ForEachTextLine(text, [&](std::string_view line) {
        reader.ReadLine(lineIndex, line);
        ++lineIndex;
        return true;
    });
    reader.Result.LineCount = lineIndex;
    return std::move(reader.Result);
}

} // namespace tapergcode
