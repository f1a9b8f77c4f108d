#pragma once

#include "generator/ProgramInputs.h"

#include <cstddef>
#include <span>
#include <string>

namespace tapergcode {

// How the program calls its tool.
enum class ToolCallWords { ToolChange, Turret, ToolAndEdge, None };

// How a control offsets the tool's nose radius itself.
enum class NoseCompensationWords {
    None,                // no G41/G42: the path must carry the compensation
    DiameterAndTipWords, // LinuxCNC: "G42.1 D<diameter> L<tip>", the tool given in the program
    OffsetPage,          // Fanuc: "G42", the radius and tip number on the control's offset page
};

// Whose rules the control's own nose radius compensation follows, as far as
// the check can follow it.
enum class CompensationRules {
    // None the check models: it stops at G41/G42.
    Unmodelled,
    // LinuxCNC's interpreter (confirmed move for move with its rs274).
    LinuxCnc,
    // The ISO rules of the Fanuc-type controls and Sinumerik, as far as
    // their manuals make them the same whatever the control's settings:
    // the offset lines cut short where they cross at an inside corner, a
    // move turned round by it stops the control, and the cancel runs from a
    // radius square off the last move to the programmed point. Where the
    // control's settings choose the path (a start-up that does not run on
    // along the first move's line, an outside corner: an arc or straight
    // lines), the check stops.
    Iso,
};

// How the frame's end sends the tool to the machine's reference point, X
// first, then Z: each a line of its own, so the tool leaves the work before
// it travels along it.
enum class ReferenceReturnWords {
    // "G28 U0." then "G28 W0.": the intermediate point is where the tool
    // stands, so each axis goes straight home.
    IncrementalZero,
    // "G28 X<x>" then "G28 Z<z>", each with where the tool stands: only the
    // axes named go to the stored position.
    NamedAxesThroughHere,
    // "G75 FP=1 X1=0" then "G75 FP=1 Z1=0": Sinumerik's fixed point 1, the
    // machine axes named (their values ignored).
    FixedPoint,
    // X to End X first, then "G28" alone: all axes together, from clear of
    // the bar.
    AllAxesFromEndX,
};

// Where a comment stands: between parentheses (a ";" comment too, where
// SemicolonComments says so), or from ";" to the line's end only, a
// parenthesis being no comment.
enum class CommentStyle { Parentheses, SemicolonToLineEnd };

// Words made of letters the control reads besides its addresses (Sinumerik's
// DIAMON, LIMS=, IC(...), GOTOF ...), which the reader must know to follow
// or to stop at.
enum class KeywordSet { None, Sinumerik };

// The words of the modal line: G21/G20 and G7/G8, or Sinumerik's G710/G700
// (which take the feed in the program's unit too) and DIAMON/DIAMOF.
enum class ModalWordSet { Iso, Sinumerik };

// What each controller reads differently, as a table the one line writer,
// the preamble and the program reader consult; no cycle knows which
// controller it writes for.
struct ControllerDialect {
    // The controller's name in Data.ini, on the command line and in the window.
    const char* Name;
    // "%" before and after the program, and an "O" line with its number.
    bool TapeMarks;
    // G90 and the X mode (G7/G8) in the modal line. On a Fanuc-type control
    // G90 is a turning cycle and X is always a diameter.
    bool AbsoluteAndXModeWords;
    const char* FeedPerMinuteWord;
    const char* FeedPerRevolutionWord; // "" for a control with no feed per revolution
    const char* ModalComment;
    // X, Z and F always with a decimal point: without one such controls may
    // read X25 as 25 thousandths (the least input increment).
    bool PointInEveryNumber;
    // The control reads a length without a decimal point in units of its
    // least input increment (X25 is 0.025 mm); elsewhere in whole units.
    bool LeastIncrementWithoutPoint;
    // The letter of a blending tolerance on the path-mode code's line
    // (LinuxCNC's "G64 P0.01"); 0 where the check knows of no blending that
    // leaves the programmed path.
    char BlendToleranceLetter;
    // Comments in capitals, with no parentheses inside.
    bool CapitalComments;
    // The largest block number; numbering starts again past it. 0: none.
    long long MostBlockNumber;
    // How the control moves a G00 when nothing else is set: each axis at
    // its own full speed ("dog-leg") rather than along the straight line.
    bool DogLegRapids;

    // What the program reader must know besides.
    // U and W as incremental X and Z (Fanuc); elsewhere U and W are axes.
    bool IncrementalAxisWords;
    // The G code that sets the current position's coordinates (G92, G50).
    int CoordinateSettingCode;
    // ";" starts a comment that runs to the end of the line.
    bool SemicolonComments;
    // The longest line the control accepts, in characters.
    std::size_t LongestLine;
    // G codes (times ten: 921 is G92.1) the control defines that neither
    // move the tool nor change where it goes, and that the reader therefore
    // passes over: planes, cancels, path modes, speeds.
    std::span<const int> PassiveCodes;
    // M codes that neither move the tool nor change the program's flow.
    std::span<const int> PassiveMCodes;
    // The letters of words the control knows at all; a word with any other
    // letter is refused.
    const char* Letters;
    // An O word at the start of a line numbers the program (Fanuc); on
    // LinuxCNC O words are subroutines and loops.
    bool ProgramNumberWord;
    // Block skip switches /1 to /9 besides the plain "/".
    bool NumberedBlockSkip;
    // The letter that limits the spindle with G96 on its line (LinuxCNC's
    // "G96 D2500 S200"); 0 for none.
    char SpindleLimitLetter;
    // The coordinate-setting code with an S word limits the spindle (Fanuc's
    // "G50 S2500").
    bool CoordinateSettingLimitsSpindle;
    // A closing "%" ends the program as M2 does.
    bool PercentEndsProgram;
    // What the check says of a program without its end.
    const char* MissingEndText;

    // How the control compensates a nose radius, if at all.
    NoseCompensationWords NoseCompensation;
    // How the check follows that compensation (the manual's rule beside
    // each entry).
    CompensationRules CheckedCompensation;
    // Two G codes of one modal group on a line: true where the control is
    // known to refuse the line (the rule beside each entry); elsewhere the
    // check does not follow such a line, as its manual here does not say
    // whether the control refuses it or takes the last.
    bool RefusesOneGroupTwice;

    // The program frame's words.
    // The tool call: "T1 M6 G43" (a tool changer's call with the tool's
    // offsets), "T0101" (turret position and offset in one word), or none
    // (a control that changes no tools: a comment says which to fit).
    ToolCallWords ToolCall;
    // G97 with a fixed spindle speed ("G97 S800 M3"); without it "S800 M3".
    bool FixedSpeedCode;
    // Where G96 and G97 also select feed per revolution (Sinumerik), their
    // forms that keep feed per minute, written in a G94 program; "" where
    // G96 and G97 leave the feed type alone.
    const char* PerMinuteFixedSpeedWord;
    const char* PerMinuteSurfaceSpeedWord;
    // The dwell and the letter of its seconds: "G4 P2", "G04 X2.".
    const char* DwellCode;
    char DwellLetter;
    // The program's end.
    const char* ProgramEndWord;
    // The frame's return to the reference point (the manual's rule beside
    // each entry).
    ReferenceReturnWords ReferenceReturn;

    // X is always a diameter: the Diameter/Radius choice is not offered,
    // and the stored one is kept for another controller.
    bool DiameterOnlyX;
    // X is always a radius (a control with no diameter mode), likewise.
    bool RadiusOnlyX;
    // How comments are written and read.
    CommentStyle Comments;
    // The keywords the reader must know.
    KeywordSet Keywords;
    // The words of the unit and the X mode in the modal line.
    ModalWordSet ModalWords;
    // The spindle's limit as a word of its own line before G96 ("LIMS="),
    // "" where the limit is a letter or the coordinate-setting code's S.
    const char* SpindleLimitWord;
    // The file type a program is saved as, where the file names the program
    // (a Sinumerik main program: "MPF"); "" for the .nc of every other.
    const char* ProgramFileType;
    // G7 and G8 in the modal line (with AbsoluteAndXModeWords): a control
    // whose X mode lives in its configuration has none, and a comment says
    // which the program assumes.
    bool XModeWords;
    // Characters the control does not take as text wherever they stand, a
    // comment included, and whether it reads text in plain ASCII only
    // (control characters and every byte above 0x7F being something else
    // to it): every such character in a text the operator or the catalogue
    // gives is written as a blank, and TextRule says why.
    const char* SpecialCharacters;
    bool AsciiOnlyText;
    const char* TextRule; // "" where nothing is replaced

    // The window's status bar while it is chosen, and its list's tooltip line.
    const char* StatusText;
    // What the command's help and the window's list say of it.
    const char* HelpText;
};

const ControllerDialect& DialectOf(Controller controller);

// The name in lower case, as the command line shows it ("linuxcnc"); any
// letter case is read.
std::string CommandLineName(Controller controller);

} // namespace tapergcode
