#pragma once

#include "generator/InputTable.h"

#include <string>

namespace tapergcode {

// The inputs with the decimal point of every number text replaced by the
// regional separator: a first start shows its default values the way the
// operator types numbers, so they read as they show ("-1,0" with a decimal
// comma, where "-1.0" would be no number).
ProgramInputs WithDecimalSeparator(ProgramInputs inputs, const std::string& separator);

// What an empty or unreadable number text is read as.
constexpr double NumericDefault(std::string ProgramInputs::*text)
{
    return InputOf(text).NumberDefault;
}

} // namespace tapergcode
