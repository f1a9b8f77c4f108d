#pragma once

namespace tapergcode {

// The inch, by its definition since 1959. The catalogue, the generator and
// the program reader all convert with this one number.
inline constexpr double MillimetresPerInch = 25.4;

} // namespace tapergcode
