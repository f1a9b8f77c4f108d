#pragma once

#include "generator/InputTable.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace tapergcode {

// An error that ends a generation early; the lines written before it stay.
// It names the input it comes from where that is known, by the caption of
// its entry in the input table, e.g. "Roughing Depth Of Cut".
class GenerationError : public std::runtime_error {
public:
    explicit GenerationError(const std::string& message, const char* input = nullptr)
        : std::runtime_error(message), Input(input)
    {
    }

    const char* Input; // null when no one input is to blame
};

inline constexpr const char* DivisionByZeroMessage = "Floating point division by zero";
inline constexpr const char* InvalidOperationMessage = "Invalid floating point operation";

// The divisions whose divisor can be zero for real inputs (a roughing depth
// of 0, a taper of length 0, a taper without slope). The generation cannot
// go on from them, so they stop it with the floating-point error an operator
// would get from the controller's own arithmetic: zero by zero (or an
// undefined value by zero) is an invalid operation, anything else by zero a
// division by zero. Every other division is an ordinary one.
//
// The inputs the errors come from, by their captions: the roughing depth is
// every cycle's step, and the taper's own dimensions are the selected
// catalogue entry's.
inline constexpr const char* RoughingDepthInput = InputOf(&ProgramInputs::RoughingDOC).Caption;
inline constexpr const char* TaperInput = InputOf(&ProgramInputs::TaperSize).Caption;

// What the operator can change when a generation stops at one of those
// divisions, to go beside the message; nothing for other errors, whose
// messages say it themselves.
inline const char* GenerationErrorAdvice(std::string_view input)
{
    if (input == RoughingDepthInput) {
        return "Type a roughing depth of cut above 0.";
    }
    if (input == TaperInput) {
        return "The selected taper has a length of 0 or no slope, or the cylinder takes its whole length: choose "
               "another taper, correct its line in Tapers.csv, or shorten Cylinder Z.";
    }
    return nullptr;
}

inline double CheckedDivide(double numerator, double divisor, const char* input = nullptr)
{
    if (divisor == 0.0) {
        const bool undefined = numerator == 0.0 || numerator != numerator;
        throw GenerationError(undefined ? InvalidOperationMessage : DivisionByZeroMessage, input);
    }
    return numerator / divisor;
}

} // namespace tapergcode
