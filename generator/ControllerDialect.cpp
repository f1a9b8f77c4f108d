#include "generator/ControllerDialect.h"

namespace tapergcode {

namespace {

// G17/G18/G19 planes, G40 and G49 cancels, G54 work offset, G61/G64 path
// modes, G80 cycle cancel, G98/G99 cycle retract, G28.1/G30.1 stores.
// G43 (the tool's offsets from the table: the program's coordinates are
// the offset tool's).
constexpr int LinuxCncPassiveCodes[] = {170, 180, 190, 281, 301, 400, 430, 490, 540, 610, 611, 640, 800, 980, 990};
// G17/G18/G19 planes, G22/G23 stroke check, G40 cancel, G54 work offset,
// G80 cycle cancel.
constexpr int FanucPassiveCodes[] = {170, 180, 190, 220, 230, 400, 540, 800};

// M0/M1 stops, M3/M4/M5 spindle, M6 tool change, M7/M8/M9 coolant,
// M48/M49 overrides.
constexpr int LinuxCncPassiveMCodes[] = {0, 1, 3, 4, 5, 6, 7, 8, 9, 48, 49};
// M0/M1 stops, M3/M4/M5 spindle, M8/M9 coolant.
constexpr int FanucPassiveMCodes[] = {0, 1, 3, 4, 5, 8, 9};

constexpr ControllerDialect LinuxCncLathe = {
    .Name = "LinuxCNC",
    .TapeMarks = false,
    .AbsoluteAndXModeWords = true,
    .FeedPerMinuteWord = "G94",
    .FeedPerRevolutionWord = "G95",
    .ModalComment = "(Set Absolute Units, Set Units, Set Diameter/Radius Mode, Set Feedrate Mode)",
    .PointInEveryNumber = false,
    // G64 P: "P - motion blending tolerance" (LinuxCNC G-code reference,
    // G64): the path may leave the programmed one by up to P; without P,
    // as far as best speed takes it.
    .LeastIncrementWithoutPoint = false,
    .BlendToleranceLetter = 'P',
    .CapitalComments = false,
    .MostBlockNumber = 0,
    .DogLegRapids = false,
    .IncrementalAxisWords = false,
    .CoordinateSettingCode = 92,
    .SemicolonComments = true,
    .LongestLine = 256,
    .PassiveCodes = LinuxCncPassiveCodes,
    .PassiveMCodes = LinuxCncPassiveMCodes,
    .Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
    .ProgramNumberWord = false,
    .NumberedBlockSkip = false,
    .SpindleLimitLetter = 'D',
    .CoordinateSettingLimitsSpindle = false,
    .PercentEndsProgram = true,
    .MissingEndText = "no program end (M2 or M30): LinuxCNC stops with \"File ended with no percent sign or "
                      "program end\"; the footer must hold it",
    .NoseCompensation = NoseCompensationWords::DiameterAndTipWords,
    // LinuxCNC's interpreter: the entry ends a radius square off its own
    // end, arcs about outside corners, offset lines cut short inside
    // ("Straight feed in concave corner cannot be reached by the tool
    // without gouging" where that turns a move round), no corner under
    // 0.05 rad; each confirmed move for move with rs274.
    .CheckedCompensation = CompensationRules::LinuxCnc,
    // rs274: "Two g codes used from same modal group" (G1 G1 and G4 G28 too).
    .RefusesOneGroupTwice = true,
    .ToolCall = ToolCallWords::ToolChange,
    .FixedSpeedCode = true,
    .PerMinuteFixedSpeedWord = "",
    .PerMinuteSurfaceSpeedWord = "",
    .DwellCode = "G4",
    .DwellLetter = 'P',
    .ProgramEndWord = "M30",
    // "G28 axes - makes a traverse move to the intermediate position
    // specified by axes, then a traverse move to the G28 stored position of
    // only the specified axes" (LinuxCNC G-code reference, G28); confirmed
    // with rs274.
    .ReferenceReturn = ReferenceReturnWords::NamedAxesThroughHere,
    .DiameterOnlyX = false,
    .RadiusOnlyX = false,
    .Comments = CommentStyle::Parentheses,
    .Keywords = KeywordSet::None,
    .ModalWords = ModalWordSet::Iso,
    .SpindleLimitWord = "",
    .ProgramFileType = "",
    .XModeWords = true,
    .SpecialCharacters = "",
    .AsciiOnlyText = false,
    .TextRule = "",
    .StatusText = "Program for LinuxCNC (lathe mode) or grblHAL",
    .HelpText = "LinuxCNC's lathe mode and grblHAL's",
};

constexpr ControllerDialect FanucLathe = {
    .Name = "Fanuc",
    .TapeMarks = true,
    .AbsoluteAndXModeWords = false,
    .FeedPerMinuteWord = "G98",
    .FeedPerRevolutionWord = "G99",
    .ModalComment = "(SET UNITS, SET FEEDRATE MODE)",
    .PointInEveryNumber = true,
    // Without a decimal point a Fanuc reads a length in its least input
    // increment (0.001 mm, 0.0001 in), unless the calculator-type decimal
    // point input is set by parameter: the reading a control ships with.
    .LeastIncrementWithoutPoint = true,
    .BlendToleranceLetter = 0,
    .CapitalComments = true,
    .MostBlockNumber = 99999,
    .DogLegRapids = true,
    .IncrementalAxisWords = true,
    .CoordinateSettingCode = 50,
    .SemicolonComments = false,
    // The control's own limit depends on its model and options; 256 is
    // what LinuxCNC takes and more than any program here writes.
    .LongestLine = 256,
    .PassiveCodes = FanucPassiveCodes,
    .PassiveMCodes = FanucPassiveMCodes,
    .Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
    .ProgramNumberWord = true,
    .NumberedBlockSkip = true,
    .SpindleLimitLetter = 0,
    .CoordinateSettingLimitsSpindle = true,
    .PercentEndsProgram = false,
    .MissingEndText = "no program end (M30): the control stops with an alarm at the end of the program; the "
                      "footer must hold it",
    .NoseCompensation = NoseCompensationWords::OffsetPage,
    // Fanuc Series 16/18-TC operator's manual (B-62754EN/01), 15.3: the
    // start-up block's end by the start-up type (parameter), inside
    // corners at the intersection of the offset paths, outside corners by
    // the type too, the cancel from the vector square off the last block,
    // and the interference check's alarm where a move would turn round.
    .CheckedCompensation = CompensationRules::Iso,
    // Not confirmed in a Fanuc manual at hand: not followed.
    .RefusesOneGroupTwice = false,
    .ToolCall = ToolCallWords::Turret,
    .FixedSpeedCode = true,
    .PerMinuteFixedSpeedWord = "",
    .PerMinuteSurfaceSpeedWord = "",
    .DwellCode = "G04",
    .DwellLetter = 'X',
    .ProgramEndWord = "M30",
    // "G28 IP_ ; IP_: Command specifying the intermediate position
    // (Absolute/incremental command)" (Fanuc Series 16/18-TC operator's
    // manual, reference position return): U0 and W0 make the intermediate
    // point where the tool stands.
    .ReferenceReturn = ReferenceReturnWords::IncrementalZero,
    .DiameterOnlyX = true,
    .RadiusOnlyX = false,
    .Comments = CommentStyle::Parentheses,
    .Keywords = KeywordSet::None,
    .ModalWords = ModalWordSet::Iso,
    .SpindleLimitWord = "",
    .ProgramFileType = "",
    .XModeWords = false,
    .SpecialCharacters = "%",
    .AsciiOnlyText = true,
    .TextRule = "a Fanuc control stops loading a program at a % wherever it stands, a comment too (\"A file always "
                "ends with %\", operator's manual, file format), and reads comments in ASCII",
    .StatusText = "Program for a Fanuc-type lathe control (G-code system A)",
    .HelpText = "Fanuc-type lathe controls (Fanuc 0i-T with G-code system A, Centroid): %, an O number, G21 "
                "G98 or G99, X always a diameter, a decimal point in every X, Z and F, N99999 at most",
};

// Haas lathes read Fanuc's words; their dwell takes P in seconds when it
// has a decimal point, and their turret call T101 is also read as T0101.
constexpr ControllerDialect HaasLathe = {
    .Name = "Haas",
    .TapeMarks = true,
    .AbsoluteAndXModeWords = false,
    .FeedPerMinuteWord = "G98",
    .FeedPerRevolutionWord = "G99",
    .ModalComment = "(SET UNITS, SET FEEDRATE MODE)",
    .PointInEveryNumber = true,
    // As on Fanuc, a length without a decimal point in the least increment
    // (X5 is 0.0005 in on a Haas by default). No Haas manual at hand states
    // it: the conservative reading, which says a hazard rather than miss one.
    .LeastIncrementWithoutPoint = true,
    .BlendToleranceLetter = 0,
    .CapitalComments = true,
    .MostBlockNumber = 99999,
    .DogLegRapids = true,
    .IncrementalAxisWords = true,
    .CoordinateSettingCode = 50,
    .SemicolonComments = false,
    .LongestLine = 256,
    .PassiveCodes = FanucPassiveCodes,
    .PassiveMCodes = FanucPassiveMCodes,
    .Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
    .ProgramNumberWord = true,
    .NumberedBlockSkip = false,
    .SpindleLimitLetter = 0,
    .CoordinateSettingLimitsSpindle = true,
    .PercentEndsProgram = false,
    .MissingEndText = "no program end (M30): the control stops with an alarm at the end of the program; the "
                      "footer must hold it",
    .NoseCompensation = NoseCompensationWords::OffsetPage,
    // Haas lathe operator's manual, tool nose compensation: Fanuc's types A
    // and B, A by default; the Fanuc rules otherwise.
    .CheckedCompensation = CompensationRules::Iso,
    // Not confirmed in a Haas manual at hand: not followed.
    .RefusesOneGroupTwice = false,
    .ToolCall = ToolCallWords::Turret,
    .FixedSpeedCode = true,
    .PerMinuteFixedSpeedWord = "",
    .PerMinuteSurfaceSpeedWord = "",
    .DwellCode = "G04",
    .DwellLetter = 'P',
    .ProgramEndWord = "M30",
    // Haas lathe operator's manual, G28 Return to Machine Zero Point: the
    // axes named go home through the point they name, G28 U0 sending X
    // home alone, as on Fanuc.
    .ReferenceReturn = ReferenceReturnWords::IncrementalZero,
    .DiameterOnlyX = true,
    .RadiusOnlyX = false,
    .Comments = CommentStyle::Parentheses,
    .Keywords = KeywordSet::None,
    .ModalWords = ModalWordSet::Iso,
    .SpindleLimitWord = "",
    .ProgramFileType = "",
    .XModeWords = false,
    .SpecialCharacters = "%",
    .AsciiOnlyText = true,
    .TextRule = "a Haas control stops loading a program at a % wherever it stands, a comment too, and reads "
                "comments in ASCII",
    .StatusText = "Program for a Haas lathe",
    .HelpText = "Haas lathes: the Fanuc words (%, an O number, G21 G98 or G99, X a diameter, a decimal point in "
                "every number), the dwell G04 P in seconds",
};

// G17/G18/G19 planes, G40 and G49 cancels, G54 work offset, G61/G64 path
// modes, G80 cycle cancel.
constexpr int MachPassiveCodes[] = {170, 180, 190, 400, 490, 540, 610, 640, 800};

// Mach3 Turn and Mach4 Lathe: absolute G90, G94/G95, X as the machine's
// configuration has it (no G7/G8), the turret call T0101. Numbers carry a
// decimal point always, since a configuration may read X25 otherwise.
constexpr ControllerDialect MachLathe = {
    .Name = "Mach",
    .TapeMarks = false,
    .AbsoluteAndXModeWords = true,
    .FeedPerMinuteWord = "G94",
    .FeedPerRevolutionWord = "G95",
    .ModalComment = "(Set Absolute Units, Set Units, Set Feedrate Mode)",
    .PointInEveryNumber = true,
    // Mach reads numbers as RS274NGC does, a number without a point in
    // whole units (its G-code reference follows NIST RS274NGC 3); no Mach
    // manual at hand names a least-increment reading, and the writer writes
    // a point in every number all the same.
    .LeastIncrementWithoutPoint = false,
    .BlendToleranceLetter = 0,
    .CapitalComments = false,
    .MostBlockNumber = 0,
    .DogLegRapids = false,
    .IncrementalAxisWords = false,
    .CoordinateSettingCode = 92,
    .SemicolonComments = false,
    .LongestLine = 256,
    .PassiveCodes = MachPassiveCodes,
    .PassiveMCodes = FanucPassiveMCodes,
    .Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
    .ProgramNumberWord = false,
    .NumberedBlockSkip = false,
    .SpindleLimitLetter = 0,
    .CoordinateSettingLimitsSpindle = false,
    .PercentEndsProgram = false,
    .MissingEndText = "no program end (M30): Mach runs on to the end of the file with the spindle on; the "
                      "footer must hold it",
    .NoseCompensation = NoseCompensationWords::OffsetPage,
    // No Mach manual at hand states its compensation's start-up, corners
    // and cancel: the check does not follow it.
    .CheckedCompensation = CompensationRules::Unmodelled,
    // Not confirmed in a Mach manual at hand: not followed.
    .RefusesOneGroupTwice = false,
    .ToolCall = ToolCallWords::Turret,
    .FixedSpeedCode = true,
    .PerMinuteFixedSpeedWord = "",
    .PerMinuteSurfaceSpeedWord = "",
    .DwellCode = "G4",
    .DwellLetter = 'P',
    .ProgramEndWord = "M30",
    // No Mach manual at hand says whether G28's named axes alone go home
    // (NIST RS274NGC 3 sends every axis): the conservative form, X clear of
    // the bar first, then G28 alone.
    .ReferenceReturn = ReferenceReturnWords::AllAxesFromEndX,
    .DiameterOnlyX = false,
    .RadiusOnlyX = false,
    .Comments = CommentStyle::Parentheses,
    .Keywords = KeywordSet::None,
    .ModalWords = ModalWordSet::Iso,
    .SpindleLimitWord = "",
    .ProgramFileType = "",
    .XModeWords = false,
    .SpecialCharacters = "",
    .AsciiOnlyText = false,
    .TextRule = "",
    .StatusText = "Program for Mach3 Turn or Mach4 Lathe: set diameter or radius X in its configuration",
    .HelpText = "Mach3 Turn and Mach4 Lathe: G90 G21 G94 or G95, no G7/G8 (X as the machine's configuration "
                "says), a decimal point in every number, the turret call T0101",
};

// G17/G18/G19 planes, G40 cancel, G49, G54 work offset, G61, G80.
constexpr int GrblPassiveCodes[] = {170, 180, 190, 400, 490, 540, 610, 800};
// M0/M1 stops, M3/M4/M5 spindle, M7/M8/M9 coolant.
constexpr int GrblPassiveMCodes[] = {0, 1, 3, 4, 5, 7, 8, 9};

// grbl 1.1 driving a lathe: X and Z as a mill's axes, so X is a radius; no
// feed per revolution, no constant surface speed, no G97, no tool changes,
// no G41/G42, lines of 80 characters at most.
constexpr ControllerDialect Grbl = {
    .Name = "grbl",
    .TapeMarks = false,
    .AbsoluteAndXModeWords = true,
    .FeedPerMinuteWord = "G94",
    .FeedPerRevolutionWord = "",
    .ModalComment = "(Set Absolute Units, Set Units, Set Feedrate Mode; X is a radius)",
    .PointInEveryNumber = false,
    .LeastIncrementWithoutPoint = false,
    .BlendToleranceLetter = 0,
    .CapitalComments = false,
    .MostBlockNumber = 9999999,
    .DogLegRapids = false,
    .IncrementalAxisWords = false,
    .CoordinateSettingCode = 92,
    .SemicolonComments = true,
    .LongestLine = 80,
    .PassiveCodes = GrblPassiveCodes,
    .PassiveMCodes = GrblPassiveMCodes,
    .Letters = "FGIJKLMNPRSTXYZ",
    .ProgramNumberWord = false,
    .NumberedBlockSkip = false,
    .SpindleLimitLetter = 0,
    .CoordinateSettingLimitsSpindle = false,
    .PercentEndsProgram = false,
    .MissingEndText = "no program end (M30 or M2): grbl leaves the spindle and coolant as they were; the footer "
                      "must hold it",
    .NoseCompensation = NoseCompensationWords::None,
    // grbl has no nose radius compensation.
    .CheckedCompensation = CompensationRules::Unmodelled,
    // grbl 1.1 error 21: "More than one g-code command from same modal
    // group found in block."
    .RefusesOneGroupTwice = true,
    .ToolCall = ToolCallWords::None,
    .FixedSpeedCode = false,
    .PerMinuteFixedSpeedWord = "",
    .PerMinuteSurfaceSpeedWord = "",
    .DwellCode = "G4",
    .DwellLetter = 'P',
    .ProgramEndWord = "M30",
    // grbl 1.1 (gcode.c, G28/G30): with axis words, "Move only the axes
    // specified in secondary move"; the stored position is the one G28.1
    // set, the machine's zero after homing unless set otherwise.
    .ReferenceReturn = ReferenceReturnWords::NamedAxesThroughHere,
    .DiameterOnlyX = false,
    .RadiusOnlyX = true,
    .Comments = CommentStyle::Parentheses,
    .Keywords = KeywordSet::None,
    .ModalWords = ModalWordSet::Iso,
    .SpindleLimitWord = "",
    .ProgramFileType = "",
    .XModeWords = false,
    .SpecialCharacters = "!~?",
    .AsciiOnlyText = true,
    .TextRule = "grbl runs !, ~, ? and every byte outside ASCII as real-time commands (feed hold, cycle start, "
                "status, overrides, safety door) wherever they stand, a comment too (\"not part of the g-code "
                "stream\", grbl 1.1 command reference)",
    .StatusText = "Program for grbl 1.1: X as a radius, feed per minute",
    .HelpText = "grbl 1.1 on a lathe: G90 G21 G94, X always a radius (no diameter mode), no feed per "
                "revolution, no constant surface speed or tool change, 80 characters a line",
};

// G17/G18/G19 planes, G40 cancel, G54 work offset, G64 path mode.
constexpr int SiemensPassiveCodes[] = {170, 180, 190, 400, 540, 640};
// M0/M1 stops, M3/M4/M5 spindle, M8/M9 coolant.
constexpr int SiemensPassiveMCodes[] = {0, 1, 3, 4, 5, 8, 9};

// Siemens 808D and 828D turning: G90 G710 DIAMON G94, ";" comments,
// "T1 D1", LIMS= before G96, "G4 F" dwells, M30.
constexpr ControllerDialect SiemensLathe = {
    .Name = "Siemens",
    .TapeMarks = false,
    .AbsoluteAndXModeWords = true,
    .FeedPerMinuteWord = "G94",
    .FeedPerRevolutionWord = "G95",
    .ModalComment = "(Set Absolute, Set Units and Feeds, Set Diameter/Radius Mode, Set Feedrate Mode)",
    .PointInEveryNumber = false,
    .LeastIncrementWithoutPoint = false,
    .BlendToleranceLetter = 0,
    .CapitalComments = false,
    .MostBlockNumber = 0,
    .DogLegRapids = true,
    .IncrementalAxisWords = false,
    .CoordinateSettingCode = -1,
    .SemicolonComments = true,
    .LongestLine = 256,
    .PassiveCodes = SiemensPassiveCodes,
    .PassiveMCodes = SiemensPassiveMCodes,
    .Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
    .ProgramNumberWord = false,
    .NumberedBlockSkip = false,
    .SpindleLimitLetter = 0,
    .CoordinateSettingLimitsSpindle = false,
    .PercentEndsProgram = false,
    .MissingEndText = "no program end (M30 or M2): the control stops with an alarm at the end of the program; "
                      "the footer must hold it",
    .NoseCompensation = NoseCompensationWords::OffsetPage,
    // Sinumerik programming manual, tool radius compensation: the approach
    // (NORM) ends square to the contour's start, inside corners at the
    // offset paths' intersection, outside corners by G450 (an arc) or
    // G451 (the intersection), G40 from the last offset point to the
    // programmed end.
    .CheckedCompensation = CompensationRules::Iso,
    // Not confirmed in a Sinumerik manual at hand: not followed.
    .RefusesOneGroupTwice = false,
    .ToolCall = ToolCallWords::ToolAndEdge,
    .FixedSpeedCode = true,
    // "G97: Revolutional feedrate and constant spindle speed ... G971: Linear
    // feedrate and constant spindle speed"; "G96: Revolutional feedrate ...
    // and constant cutting speed ... G961: Linear feedrate ... and constant
    // cutting speed" (Sinumerik programming manual, G96/G961/G97/G971).
    .PerMinuteFixedSpeedWord = "G971",
    .PerMinuteSurfaceSpeedWord = "G961",
    .DwellCode = "G4",
    .DwellLetter = 'F',
    .ProgramEndWord = "M30",
    // "G75 FP=<n> X1=0 Z1=0": fixed point n (1 when FP is left out) by the
    // machine axes named, their values ignored, in a block of its own
    // (Sinumerik 808D/828D programming manual, fixed point approach G75).
    // X1 and Z1 are the machine axes' names as the controls ship.
    .ReferenceReturn = ReferenceReturnWords::FixedPoint,
    .DiameterOnlyX = false,
    .RadiusOnlyX = false,
    // Comments run from ";" to the line's end; the units G710 (G700 for
    // inches) take the feed in the program's unit too; DIAMON and DIAMOF
    // choose the X mode; LIMS= limits the spindle under G96 (808D/828D
    // turning programming manual, "Comments", "G700/G710", "DIAMON/DIAMOF",
    // "LIMS"). A main program is the file itself, of type MPF.
    .Comments = CommentStyle::SemicolonToLineEnd,
    .Keywords = KeywordSet::Sinumerik,
    .ModalWords = ModalWordSet::Sinumerik,
    .SpindleLimitWord = "LIMS=",
    .ProgramFileType = "MPF",
    .XModeWords = false,
    .SpecialCharacters = "",
    .AsciiOnlyText = false,
    .TextRule = "",
    .StatusText = "Program for a Siemens 808D or 828D lathe: save it as a main program (.MPF)",
    .HelpText = "Siemens Sinumerik 808D and 828D turning: G90 G710 (G700 for inches) DIAMON or DIAMOF G94 or "
                "G95, \";\" comments, T1 D1, LIMS= before G96, M30",
};

} // namespace

std::string CommandLineName(Controller controller)
{
    std::string name = DialectOf(controller).Name;
    for (char& c : name) {
        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return name;
}

bool MachineOptions::RapidsOneAxisAtATime() const
{
    return OneAxisRapids.value_or(DialectOf(Dialect).DogLegRapids);
}

const ControllerDialect& DialectOf(Controller controller)
{
    // In the order of DialectIndex, checked where Controller is declared.
    static constexpr const ControllerDialect* Dialects[] = {&LinuxCncLathe, &FanucLathe, &HaasLathe,
                                                            &MachLathe,     &Grbl,       &SiemensLathe};
    static_assert(std::size(Dialects) == std::size(Controllers));
    const std::size_t index = DialectIndex(controller);
    return *Dialects[index < std::size(Dialects) ? index : 0];
}

} // namespace tapergcode
