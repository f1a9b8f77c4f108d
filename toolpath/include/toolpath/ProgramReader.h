#pragma once

#include "generator/ProgramInputs.h"
#include "toolpath/ToolMove.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tapergcode {

// What the reader takes for granted until the program says otherwise: the
// modes chosen in the form.
struct ReaderAssumptions {
    bool Millimetres = true;
    bool DiameterMode = true;
    bool FeedPerMinute = true;
    // A Fanuc-type control (G-code system A) reads G98/G99 as the feed modes
    // and X always as a diameter; its G7, G8, G90, G91, G94 and G95 are other
    // things (cycles, or nothing), noted and not drawn.
    Controller Dialect = Controller::LinuxCNC;
};

// A word the reader does not draw, or cannot read, kept so the operator
// knows what the picture leaves out.
struct ReaderNote {
    std::size_t Line = 0; // 0-based
    std::string Word;     // as written, e.g. "G02", "M3", "T0101"
};

// The roughing passes a program announces in its pass comments
// ("(Taper Roughing Loop 3 )"), cycle by cycle, in the order they come.
struct CyclePasses {
    std::string Cycle; // "Face", "Cylinder", "Taper"
    long long Passes = 0;
};

struct ReadProgramResult {
    std::vector<ToolMove> Moves;
    std::vector<ReaderNote> Notes;
    std::vector<CyclePasses> Passes;
    std::size_t LineCount = 0;
};

// Reads a program's text (LF, CR LF or CR line ends) into the straight moves
// of the tool's point. Understands block numbers, ( ) and ; comments,
// G0/G00/G1/G01 and modal motion, G7/G8, G20/G21, G90, G94/G95 with F, S,
// G96/G97 (for a Fanuc-type control G98/G99 instead of G94/G95, and no
// G7/G8/G90); pass comments in any letter case. Any other word is noted and skipped; the moves of arcs (G2/G3)
// and of incremental programming (G91) move the tool without being drawn.
// Never throws on any text; the cost is linear in the text's length.
[[nodiscard]] ReadProgramResult ReadProgram(std::string_view text, const ReaderAssumptions& assumptions);

} // namespace tapergcode
