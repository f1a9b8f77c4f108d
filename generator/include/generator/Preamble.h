#pragma once

#include "generator/CutParameters.h"

#include <string>
#include <string_view>
#include <vector>

namespace tapergcode {

class ProgramLineWriter;

// The sections before the first cut and after the last, each a step of
// GenerateGCode in program order.

// Taper, start point, clearances, depths of cut, face and cylinder, as
// comments. Skipped as a whole while comments are hidden.
void WriteInformationComments(const CutParameters& p, const ProgramInputs& inputs, ProgramLineWriter& writer);

// "(Header)", the lines upper-cased, "(End of Header)"; likewise "Footer".
// Writes nothing, not even the comments, when there are no lines.
void WriteTextBlock(std::string_view blockName, const std::vector<std::string>& lines, ProgramLineWriter& writer);

// "G90 G21 G7 G94 " and its alternatives; every word ends with a blank.
void WriteModalBlock(const ProgramModes& modes, ProgramLineWriter& writer);

void WriteWaypointMove(const CutParameters& p, ProgramLineWriter& writer);

// Rapid to the start point plus the clearances, then the program's only
// feed word on a line of its own.
void WriteApproachAndFeed(const CutParameters& p, ProgramLineWriter& writer);

// The taper's name inside a comment: "(" and ")" become "[" and "]", since a
// parenthesis in a user-edited catalogue name would end the comment early
// and let the rest of the name run as program words.
std::string CommentSafeText(std::string_view text);

} // namespace tapergcode
