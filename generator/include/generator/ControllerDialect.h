#pragma once

#include "generator/ProgramInputs.h"

namespace tapergcode {

// What each controller reads differently, as a table the one line writer and
// the preamble consult; no cycle knows which controller it writes for.
struct ControllerDialect {
    // The controller's name in Data.ini, on the command line and in the window.
    const char* Name;
    // "%" before and after the program, and an "O" line with its number.
    bool TapeMarks;
    // G90 and the X mode (G7/G8) in the modal line. On a Fanuc-type control
    // G90 is a turning cycle and X is always a diameter.
    bool AbsoluteAndXModeWords;
    const char* FeedPerMinuteWord;
    const char* FeedPerRevolutionWord;
    const char* ModalComment;
    // X, Z and F always with a decimal point: without one such controls may
    // read X25 as 25 thousandths.
    bool PointInEveryNumber;
    // Comments in capitals, with no parentheses inside.
    bool CapitalComments;
    // The largest block number; numbering starts again past it. 0: none.
    long long MostBlockNumber;
    // How the control moves a G00 when nothing else is set: each axis at
    // its own full speed ("dog-leg") rather than along the straight line.
    bool DogLegRapids;
};

// Every controller, in the order the window lists them.
inline constexpr Controller Controllers[] = {Controller::LinuxCNC, Controller::Fanuc};

const ControllerDialect& DialectOf(Controller controller);

} // namespace tapergcode
