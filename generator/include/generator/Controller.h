#pragma once

namespace tapergcode {

// The controls a program can be written for. What each reads differently
// is in its entry of the dialect table (ControllerDialect); nothing else in
// the program names one.
enum class Controller {
    LinuxCNC, // LinuxCNC's lathe mode, also grblHAL's
    Fanuc,    // Fanuc-type lathe controls: Fanuc 0i-T with G-code system A, Haas, Centroid
};

// Every controller, in the order the window lists them; the first is the
// one a first start and an unknown name in Data.ini take.
inline constexpr Controller Controllers[] = {Controller::LinuxCNC, Controller::Fanuc};
inline constexpr Controller DefaultController = Controllers[0];

} // namespace tapergcode
