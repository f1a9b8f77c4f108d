#pragma once

#include <cstddef>
#include <iterator>

namespace tapergcode {

// The controls a program can be written for. What each reads differently
// is in its entry of the dialect table (ControllerDialect); nothing else in
// the program names one.
enum class Controller {
    LinuxCNC, // LinuxCNC's lathe mode, also grblHAL's
    Fanuc,    // Fanuc-type lathe controls: Fanuc 0i-T with G-code system A, Centroid
    Haas,     // Haas lathes: the Fanuc type with Haas's own defaults
    Mach,     // Mach3 Turn and Mach4 Lathe
    Grbl,     // grbl 1.1 on a lathe: X a radius, feed per minute only
    Siemens,  // Siemens Sinumerik 808D and 828D turning
};

// Every controller, in the order the window lists them; the first is the
// one a first start and an unknown name in Data.ini take.
inline constexpr Controller Controllers[] = {Controller::LinuxCNC, Controller::Fanuc, Controller::Haas,
                                             Controller::Mach,     Controller::Grbl,  Controller::Siemens};
inline constexpr Controller DefaultController = Controllers[0];

// A controller's place in Controllers and in the dialect table. The switch
// names every controller: one added to the enumeration and not here fails
// the build (-Werror=switch, on in every configuration).
inline constexpr std::size_t NoController = static_cast<std::size_t>(-1);
constexpr std::size_t DialectIndex(Controller controller)
{
    switch (controller) {
    case Controller::LinuxCNC:
        return 0;
    case Controller::Fanuc:
        return 1;
    case Controller::Haas:
        return 2;
    case Controller::Mach:
        return 3;
    case Controller::Grbl:
        return 4;
    case Controller::Siemens:
        return 5;
    }
    return NoController;
}

// Controllers lists every controller once, in the table's order, and no
// enumerator lies past it.
constexpr bool ControllersListEveryController()
{
    for (std::size_t i = 0; i < std::size(Controllers); ++i) {
        if (DialectIndex(Controllers[i]) != i) {
            return false;
        }
    }
    return DialectIndex(static_cast<Controller>(std::size(Controllers))) == NoController;
}
static_assert(ControllersListEveryController(), "Controllers must list every Controller once, in DialectIndex's order");

} // namespace tapergcode
