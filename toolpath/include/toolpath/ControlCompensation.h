#pragma once

#include "generator/ControllerDialect.h"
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
    // arcs included, as the control runs them; where it stops, those that
    // run before.
    std::vector<ToolMove> Moves;
    // Where the check stops following the path, and why: the control
    // refuses the program there (Refused), or its path there is not one
    // the check knows.
    std::optional<std::size_t> StoppedLine;
    std::string Reason;
    bool Refused = false;
};

// A control's compensation of straight moves: `programmed` holds the moves
// of the part line, the first being the entry move, which starts where the
// tip stands; `exit`, when given, is the move with G40, run uncompensated
// from where the compensated path leaves the tool. LinuxCNC's rules:
//  - The entry move ends with the nose's centre a radius square off its own
//    end; the control refuses one no longer than the radius.
//  - An outside corner is rounded by an arc about the programmed corner.
//  - At an inside corner the two offset lines are cut short where they
//    meet. Where that turns a move round (a move shorter than the corner
//    needs), the control refuses the program on the line after it:
//    "Straight feed in concave corner cannot be reached by the tool without
//    gouging".
//  - A turn under 0.05 rad is no corner: the next offset move runs on from
//    where the last ended.
// The ISO rules differ in that an inside corner of any angle is cut short,
// a start-up must run on along the first move's line, an outside corner
// stops the check, and a turned-round move is the control's interference
// alarm (Fanuc's PS041).
// The nose's centre lies a radius from the imaginary tip, which is what the
// moves give, so the check sweeps the same disc the control drives.
[[nodiscard]] CompensatedMoves CompensateAsTheControl(std::span<const ToolMove> programmed,
                                                      std::optional<ToolMove> exit, CompensationSide side,
                                                      const ToolNose& nose,
                                                      CompensationRules rules = CompensationRules::LinuxCnc);

} // namespace tapergcode
