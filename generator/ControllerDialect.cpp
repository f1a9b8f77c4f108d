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
    .TurretToolWord = false,
    .DwellWord = "G4 P",
    .ProgramEndWord = "M30",
    .DiameterOnlyX = false,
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
    .TurretToolWord = true,
    .DwellWord = "G04 X",
    .ProgramEndWord = "M30",
    .DiameterOnlyX = true,
    .StatusText = "Program for a Fanuc-type lathe control (G-code system A)",
    .HelpText = "Fanuc-type lathe controls (Fanuc 0i-T with G-code system A, Haas, Centroid): %, an O number, G21 "
                "G98 or G99, X always a diameter, a decimal point in every X, Z and F, N99999 at most",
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
    switch (controller) {
    case Controller::LinuxCNC:
        return LinuxCncLathe;
    case Controller::Fanuc:
        return FanucLathe;
    }
    return LinuxCncLathe; // not reached: every controller is listed above
}

} // namespace tapergcode
