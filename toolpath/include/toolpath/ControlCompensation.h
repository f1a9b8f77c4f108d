#pragma once

#include "toolpath/NoseEnvelope.h"
#include "toolpath/ToolMove.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tapergcode {

// Which side of the programmed line the control keeps the nose on, looking
// along the motion with the Y axis toward the viewer (Z to the right, X up):
// G41 and G41.1 left, G42 and G42.1 right.
enum class CompensationSide { Left, Right };

// The tool's moves while a control's nose radius compensation is on.
struct CompensatedMoves {
    // The imaginary tip's moves (X on diameter), the entry and the corners'
    // arcs included, as the control runs them; with a refusal, those it
    // runs before it stops.
    std::vector<ToolMove> Moves;
    // Where the control stops with an error, and why.
    std::optional<std::size_t> RefusedLine;
    std::string Refusal;
};

// LinuxCNC's compensation of straight moves (its interpreter's, confirmed
// move for move with its `rs274`): `programmed` holds the moves of the part
// line, the first being the entry move, which starts where the tip stands;
// `exit`, when given, is the move with G40, run uncompensated from where the
// compensated path leaves the tool.
//  - The entry move ends with the nose's centre a radius square off its own
//    end; the control refuses one no longer than the radius.
//  - An outside corner is rounded by an arc about the programmed corner.
//  - At an inside corner the two offset lines are cut short where they
//    meet. Where that turns a move round (a move shorter than the corner
//    needs), the control refuses the program on the line after it:
//    "Straight feed in concave corner cannot be reached by the tool without
//    gouging".
// The nose's centre lies a radius from the imaginary tip, which is what the
// moves give, so the check sweeps the same disc the control drives.
[[nodiscard]] CompensatedMoves CompensateAsLinuxCnc(std::span<const ToolMove> programmed, std::optional<ToolMove> exit,
                                                    CompensationSide side, const ToolNose& nose);

} // namespace tapergcode
