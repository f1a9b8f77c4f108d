#pragma once

#include "generator/Controller.h"

#include <optional>
#include <string>
#include <vector>

namespace tapergcode {

// The machine the program is for.
struct MachineOptions {
    Controller Dialect = DefaultController;
    // Every rapid that changes both X and Z written as two one-axis rapids;
    // empty for the controller's own default (on where its rapids move each
    // axis at its own speed).
    std::optional<bool> OneAxisRapids;
    int ProgramNumber = 1000; // the Fanuc O number, 1 to 9999

    static constexpr bool IsProgramNumber(int number) { return number >= 1 && number <= 9999; }

    bool RapidsOneAxisAtATime() const;
    bool operator==(const MachineOptions&) const = default;
};

// A snapshot of every input of the window, as the operator left it: edit
// texts unparsed, check states, selected indices (-1 for no selection) and
// the logical lines of the header and footer. The defaults are the values of
// a first start. The generator reads nothing else.
struct ProgramInputs {
    bool NumberLines = false;
    std::string LineNumberIncrement = "10";
    bool HideComments = false;
    int Units = 0;           // 0 millimetres; any other index inches
    int MeasurementMode = 0; // 0 diameter programming; any other radius
    int FeedRateMode = 0;    // 0 units per minute; any other per revolution
    int TaperSize = 0;       // index into the catalogue
    bool Waypoint = false;
    std::string WaypointX = "0.0";
    std::string WaypointZ = "0.0";
    std::string StartpointX = "0.0";
    std::string StartpointZ = "0.0";
    std::string ClearanceX = "1.0";
    std::string ClearanceZ = "1.0";
    bool Faced = false;
    std::string FaceZ = "-1.0";
    bool Cylinder = false;
    std::string CylinderX = "18.5";
    std::string CylinderZ = "5";
    std::string Feedrate = "1";
    std::string RoughingDOC = "0.5";
    std::string FinishDOC = "0.05";
    std::vector<std::string> HeaderLines;
    std::vector<std::string> FooterLines;

    // The regional decimal separator the edit texts are read with. Programs
    // are always written with a point.
    std::string DecimalSeparator = ".";

    MachineOptions Machine;

    bool operator==(const ProgramInputs&) const = default;
};

} // namespace tapergcode
