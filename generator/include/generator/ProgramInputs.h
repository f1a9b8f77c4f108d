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
    // The tool behind the centre line: every X is written negative, as the
    // control reads a position behind the axis; nose compensation and tip
    // numbers mirror with it.
    bool RearToolpost = false;

    static constexpr bool IsProgramNumber(int number) { return number >= 1 && number <= 9999; }

    bool RapidsOneAxisAtATime() const;
    bool operator==(const MachineOptions&) const = default;
};

// How the tool's nose radius is allowed for.
enum class NoseCompensation {
    None,      // the imaginary tip follows the part line, as with a sharp tool
    InPath,    // the program's coordinates are the imaginary tip's compensated path
    ByControl, // the program holds the part line and the control's G41/G42 words
};

// The cutting tool: its insert's nose radius and where its imaginary tip
// lies, and the gauge fit of a part already cut. Edit texts unparsed, as
// the form's; the defaults give every program as a sharp tool writes it.
struct ToolOptions {
    std::string NoseRadius = "0"; // in the program's unit
    // The standard imaginary-tip number, 1 to 9: 3 for an external tool
    // cutting toward the chuck (the tip toward the centre and the chuck).
    int TipOrientation = 3;
    NoseCompensation Compensation = NoseCompensation::None;
    // How far the part stood off its ring gauge after a test cut, along Z
    // in the program's unit: the finishing cut goes deeper by that times
    // the taper.
    std::string GaugeStandOff = "0";
    // Only the taper's finishing cut: a spring pass on a part already cut.
    bool FinishingOnly = false;
    // Two diameters measured on a part cut to the catalogue's rate, and the
    // Z of each, in the program's unit and X mode (radii in radius mode);
    // all empty for none. The finishing cut then cancels the rate's error.
    std::string MeasuredZ1;
    std::string MeasuredD1;
    std::string MeasuredZ2;
    std::string MeasuredD2;

    static constexpr bool IsTipOrientation(int tip) { return tip >= 1 && tip <= 9; }
    bool operator==(const ToolOptions&) const = default;
};

// Where the frame leaves the tool at the end: a position the program
// names (End X, End Z), or the machine's reference point by the
// controller's own return, X first, then Z.
enum class FrameEnd { ToolChangePosition, ReferenceReturn };

// What a program needs besides its moves to run as it stands: the tool
// and its offset, the spindle and coolant, and a safe end. Off by default:
// the header and footer hold whatever the operator types there. Edit texts
// unparsed, as the form's.

struct ProgramFrame {
    bool Enabled = false;
    int ToolNumber = 1;   // 1 to 99
    int OffsetNumber = 1; // 1 to 99
    // The tool's cutting edge on a control that numbers edges per tool
    // (Sinumerik's D1 to D9): never the tool number, D1 unless asked.
    int CuttingEdge = 1;
    bool Reverse = false; // M4 instead of M3
    // Constant surface speed (G96): Speed is then in m/min (ft/min for an
    // inch program) and MaxRpm clamps the spindle; otherwise Speed is rpm.
    bool SurfaceSpeed = false;
    std::string Speed = "800";
    std::string MaxRpm = "2000";
    bool Coolant = true;
    std::string Dwell = "2"; // seconds for the spindle to reach speed; 0 for none
    // Where the tool goes at the end, X first then Z, in the program's unit
    // and X mode; empty for where a turret may index: twice Clearance X
    // outside the bar, 25 mm (1 in) in front of the face.
    std::string EndX;
    std::string EndZ;
    FrameEnd End = FrameEnd::ToolChangePosition;

    static constexpr bool IsToolNumber(int number) { return number >= 1 && number <= 99; }
    static constexpr bool IsCuttingEdge(int number) { return number >= 1 && number <= 9; }
    bool operator==(const ProgramFrame&) const = default;
};

// How the roughing passes are spaced.
enum class RoughingPasses {
    // The steps every program has had: a taper's passes the depth over the
    // cosine of half the cut angle apart (about 1.38 times the depth on a
    // Morse taper) from the bar down, a pass cut short at the bar taking up
    // to twice that; a cylinder's and a face's the depth apart from the
    // bar's own surface; a partial pass at the floor.
    Part,
    // Passes the same step apart, as few as keep each no deeper than the
    // depth asked (in the X mode's meaning: on diameter or on the radius;
    // along Z for a face), the first a step into the metal, the last
    // leaving the finishing allowance exactly.
    Even,
};

// What the program turns: the outside of the bar (a shank) or a socket
// bored into its end.
enum class JobKind { External, Internal };

// A socket: the catalogue's taper with its large end at the face and its
// small end the taper's length inside, bored from a pilot hole drilled
// beforehand (as deep as the socket at least) in a bar already faced at
// Start Point Z. Edit texts unparsed, as the form's.
struct BoreOptions {
    JobKind Kind = JobKind::External;
    std::string PilotDiameter = "16"; // the drill's diameter, in the program's unit
    std::string BarDiameter = "12";   // the boring bar's body, in the program's unit
    std::string BarReach = "100";     // how deep the bar may go below the face
    // How far the tool backs off the wall toward the centre before it
    // leaves the bore, in the program's X mode like Clearance X.
    std::string WallClearance = "1"; // whole: read alike whatever the region's decimal sign

    bool Internal() const { return Kind == JobKind::Internal; }
    bool operator==(const BoreOptions&) const = default;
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
    // The selected taper's name, kept beside its index in Data.ini and job
    // files: a line added to the catalogue meanwhile moves the index, never
    // the name. Empty where a file has none; the generation reads the index.
    std::string TaperName;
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
    ToolOptions Tool;
    ProgramFrame Frame;
    BoreOptions Job;
    RoughingPasses Roughing = RoughingPasses::Part;
    // The whole part's length between centres, for a manual lathe's
    // tailstock set-over; empty for the taper's own length.
    std::string OverallLength;

    bool operator==(const ProgramInputs&) const = default;
};

} // namespace tapergcode
