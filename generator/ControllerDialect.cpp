#include "generator/ControllerDialect.h"

namespace {

constexpr ControllerDialect LinuxCncLathe = {
    false, true, "G94", "G95",
    "(Set Absolute Units, Set Units, Set Diameter/Radius Mode, Set Feedrate Mode)",
    false, false, 0, false,
};

constexpr ControllerDialect FanucLathe = {
    true, false, "G98", "G99", "(SET UNITS, SET FEEDRATE MODE)", true, true, 99999, true,
};

} // namespace

const ControllerDialect& DialectOf(Controller controller)
{
    return controller == Controller::Fanuc ? FanucLathe : LinuxCncLathe;
}
