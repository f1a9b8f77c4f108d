#pragma once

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

} // namespace tapergcode
