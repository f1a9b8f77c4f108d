#pragma once

#include "generator/ProgramInputs.h"
#include "toolpath/MoveList.h"
#include "toolpath/NoseEnvelope.h"
#include "toolpath/ToolMove.h"

#include <cstddef>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace tapergcode {

// What the reader takes for granted until the program says otherwise: the
// modes chosen in the form, and the controller whose words it reads.
struct ReaderAssumptions {
    bool Millimetres = true;
    bool DiameterMode = true;
    bool FeedPerMinute = true;
    Controller Dialect = DefaultController;
    // The control's Block Skip switch: on, a line starting with "/" is not run.
    bool BlockSkip = false;
    // A rear toolpost: the program's X is negative behind the centre line;
    // the moves are read back mirrored, as the part sees them.
    bool MirrorX = false;
    // How far a blended path (LinuxCNC's G64 P) may leave the programmed
    // one before the check can no longer say the part comes out as drawn:
    // the finishing allowance, in millimetres. A larger tolerance, or
    // blending without one, is not checked.
    double MostBlendTolerance = 0.05;
    // The tool's nose as the job gives it (mm; its tip as the part sees
    // it): the control's compensation offsets the path by it, and a
    // program whose own compensation words give another nose is not
    // followed.
    ToolNose Nose;
};

// A word the path leaves out without it changing where the tool goes, kept
// so the operator knows what the picture does not show: the move to the
// machine's reference point.
struct ReaderNote {
    std::size_t Line = 0; // 0-based
    std::string Word;     // as written, e.g. "G28"
};

// Something a control reads otherwise than the program most likely means,
// or complains of without stopping: "X50 has no decimal point: read as
// 0.050 mm", a missing program end.
struct ProgramWarning {
    std::size_t Line = 0; // 0-based
    std::string Text;
};

// Where the check stops following the program: a word it does not model
// (parameters, subprogram calls, canned cycles, compensation, a word the
// dialect does not define), or a line the control refuses.
struct NotFollowed {
    std::size_t Line = 0; // 0-based
    std::string Word;     // as written, shortened
    std::string Reason;   // "the check does not model canned cycles", "the control refuses it: ..."
};

// The roughing passes a program announces in its pass comments
// ("(Taper Roughing Loop 3 )"), cycle by cycle, in the order they come.
struct CyclePasses {
    std::string Cycle; // "Face", "Cylinder", "Taper"
    long long Passes = 0;
};

struct ReadProgramResult {
    MoveList Moves;
    // The first notes and warnings, with how many there are in all: a
    // program wrong on every line says so in its first ones.
    std::vector<ReaderNote> Notes;
    std::size_t NoteCount = 0;
    std::vector<ProgramWarning> Warnings;
    std::size_t WarningCount = 0;
    std::optional<NotFollowed> StoppedAt;
    // The line of the program end (M2, M30, a closing "%"); what follows it is not run.
    std::optional<std::size_t> EndLine;
    bool HasBlockSkip = false; // some line starts with "/"
    // Where the tool stood at each tool call (a T word), when known: the
    // check says when that was not clear of the bar.
    struct ToolCall {
        std::size_t Line = 0;
        ToolPoint Where;
    };
    std::vector<ToolCall> ToolCalls;
    std::vector<CyclePasses> Passes;
    std::size_t LineCount = 0;
    // The first feed move that runs under another feed type than its F was
    // written for (a Sinumerik's G96 and G97 select feed per turn), where it
    // ends: F100 meant per minute, run per turn, is a crash.
    struct MisreadFeed {
        std::size_t Line = 0;
        ToolPoint Where;
        bool WrittenPerMinute = true;
    };
    std::optional<MisreadFeed> FeedTypeSlip;
    // The first return to the machine's reference point (G28, G30, or a
    // Sinumerik's G75): the check follows the program up to it, and cannot
    // follow the return itself, whose end is the machine's.
    struct ReferenceReturn {
        std::size_t Line = 0;
        std::string Word;
    };
    std::optional<ReferenceReturn> Returned;
};

// At most this many notes and warnings are kept.
inline constexpr std::size_t MostKeptNotes = 20;

// Reads a program's text (UTF-8; LF, CR LF or CR line ends) the way the
// assumed controller runs it, into the moves of the tool's point: G0, G1,
// G2 and G3 in the ZX plane (arcs by R or by I and K), G7/G8, G20/G21,
// absolute and incremental distances (G90/G91, or Fanuc's U and W),
// coordinate setting (G92, or Fanuc's G50), returns to the reference point
// (G28, G30; a Sinumerik's G75), feed modes, F, S, G96/G97, block numbers, comments, block
// skip and the program end; Fanuc numbers without a decimal point in units
// of the least increment. Words that neither move the tool nor change its
// path are passed over. At the first word it cannot model, or a line the
// control refuses, reading stops: StoppedAt says where and why, and no move
// from there on is given. Never throws on any text; the cost is linear in
// the text's length and the memory in the moves read. A stop requested
// through `stop` ends reading between lines, StoppedAt saying so.
[[nodiscard]] ReadProgramResult ReadProgram(std::string_view text, const ReaderAssumptions& assumptions,
                                            std::stop_token stop = {});

} // namespace tapergcode
