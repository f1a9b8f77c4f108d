#pragma once

#include "toolpath/ToolpathCheck.h"

#include <string>
#include <vector>

namespace tapergcode {

// The words of a finding: "rapid through stock", "cut below part",
// "stock left", "bar thinner than part".
std::string FindingName(FindingKind kind);

// One finding as a line of text: "line 42: " (1-based), its words, then the
// depth in mm on diameter with four decimals ("line 42: stock left 0.0500");
// the bar's own finding has no line.
std::string FindingText(const Finding& finding);

// The summary as lines of text, units named.
std::vector<std::string> SummaryLines(const ProgramSummary& summary, double rapidRate);

// The one line that says a program is clean, shown when it has no finding.
extern const char* const CleanCheckText;

} // namespace tapergcode
