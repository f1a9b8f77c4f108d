#pragma once

#include "toolpath/ToolpathCheck.h"

#include <string>
#include <vector>

namespace tapergcode {

// The words of a finding: "rapid through stock", "cut below part",
// "stock left", "bar thinner than part".
std::string FindingName(FindingKind kind);

// One finding as a line of text: "line 42: " (1-based), its words, then the
// depth on diameter with four decimals and its unit, in the program's unit
// ("line 42: stock left 0.0500 mm"); the bar's own finding has no line.
std::string FindingText(const Finding& finding, bool inches = false);

// "line 12: not checked from here: G71: the check does not model canned cycles".
std::string NotCheckedText(const NotFollowed& where);

// "line 109: G28: the tool goes to the machine's reference point, ...":
// what the check knows of a return, said plainly; no warning.
std::string ReturnText(const ReadProgramResult::ReferenceReturn& returned);

// "line 40: warning: X50 has no decimal point: ...".
std::string WarningText(const ProgramWarning& warning);

// The summary as lines of text, in the program's unit, units named.
std::vector<std::string> SummaryLines(const ProgramSummary& summary, double rapidRate, bool inches = false);

// Every line the check reports besides the summary, in order: the
// findings, the warnings (with how many more there are), a return to the
// reference point, what was not checked, and the clean line when nothing is
// to be said. The inputs' warnings are left out where they were said before
// the program.
std::vector<std::string> CheckReportLines(const ToolpathCheck& check, bool withInputWarnings = true);

// The one line that says a program is clean, shown when it has no finding.
extern const char* const CleanCheckText;

} // namespace tapergcode
