#pragma once

#include <stdexcept>
#include <string>

// An error that ends a generation early; the lines written before it stay.
class GenerationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* DivisionByZeroMessage = "Floating point division by zero";
inline constexpr const char* InvalidOperationMessage = "Invalid floating point operation";

// The divisions whose divisor can be zero for real inputs (a roughing depth
// of 0, a taper of length 0, a taper without slope). The generation cannot
// go on from them, so they stop it with the floating-point error an operator
// would get from the controller's own arithmetic: zero by zero (or an
// undefined value by zero) is an invalid operation, anything else by zero a
// division by zero. Every other division is an ordinary one.
inline double CheckedDivide(double numerator, double divisor)
{
    if (divisor == 0.0) {
        const bool undefined = numerator == 0.0 || numerator != numerator;
        throw GenerationError(undefined ? InvalidOperationMessage : DivisionByZeroMessage);
    }
    return numerator / divisor;
}
