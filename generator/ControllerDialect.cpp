#include "generator/ControllerDialect.h"

namespace tapergcode {

namespace {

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
};

} // namespace

const ControllerDialect& DialectOf(Controller controller)
{
    return controller == Controller::Fanuc ? FanucLathe : LinuxCncLathe;
}

} // namespace tapergcode
