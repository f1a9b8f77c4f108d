#pragma once

#include "generator/ControllerDialect.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tapergcode {

// Text as a control takes it: some controls act on a character wherever it
// stands (grbl's real-time commands, a Fanuc-type control's end of file),
// and some read plain ASCII only. A character outside ASCII is one UTF-8
// sequence, or one stray byte.

// How many characters of `text` the control would not take as text.
[[nodiscard]] std::size_t CountSpecialCharacters(std::string_view text, const ControllerDialect& dialect);

// The first such character's place, or npos.
[[nodiscard]] std::size_t FindSpecialCharacter(std::string_view text, const ControllerDialect& dialect);

// `text` with each such character written as a blank.
[[nodiscard]] std::string TextForControl(std::string_view text, const ControllerDialect& dialect);

} // namespace tapergcode
