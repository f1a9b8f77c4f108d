#pragma once

#include <optional>
#include <string_view>

namespace tapergcode {

// The one reading of a whole number, for settings keys and the block
// increment: an optional sign and decimal digits, nothing else, within 32
// bits. No blanks, no decimal point, no locale.
[[nodiscard]] std::optional<int> ReadWholeNumber(std::string_view text);

} // namespace tapergcode
