#pragma once

#include <cstddef>

namespace tapergcode {

// Every length in this library is in millimetres, whatever unit the program
// was written in, and every X is a diameter, as the operator reads it on the
// lathe; Z is along the lathe axis, positive away from the chuck.
// No lathe travels ten kilometres (1e7 mm): a larger position is a typing
// slip. The reader stops at one, and the check models no bar or part that
// reaches one, which keeps every sum finite and every slice of the bar
// wider than the finding tolerance.
inline constexpr double MostCoordinate = 1e7;

struct ToolPoint {
    double X = 0; // diameter
    double Z = 0;

    bool operator==(const ToolPoint&) const = default;
};

enum class MoveKind : unsigned char { Rapid, Feed };

enum class FeedMode : unsigned char { PerMinute, PerRevolution };

// One move of the tool's point as a program line commands it: straight, or
// an arc about Centre (G2/G3 in the ZX plane).
struct ToolMove {
    std::size_t Line = 0; // 0-based index of the program line
    ToolPoint Start;
    ToolPoint End;
    MoveKind Kind = MoveKind::Rapid;
    // The tool's position before its first move is not in the program (nor
    // after a return to the machine's reference point): such a move is known
    // only by where it ends (Start == End).
    bool StartKnown = true;
    double Feed = 0; // the F word in force, in mm per minute or per revolution; 0 when none
    FeedMode FeedUnit = FeedMode::PerMinute;
    // The spindle speed in force in rpm (G97 with an S word); 0 when it is not
    // known: no S word yet, or constant surface speed (G96) in force.
    double SpindleRpm = 0;
    // An arc (always a feed move). Seen with Z to the right and X upward, as
    // the view draws it, G2 runs clockwise and G3 counter-clockwise.
    bool Arc = false;
    bool Clockwise = false;
    ToolPoint Centre;
};

} // namespace tapergcode
