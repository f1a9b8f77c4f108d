#pragma once

#include <string>
#include <string_view>

namespace tapergcode {

// The SHA-256 of a program's bytes as saved, in lower-case hex: what the
// sheet gives so the operator can tell the file at the control is the one
// the sheet describes (sha256sum prints the same).
std::string Sha256Hex(std::string_view bytes);

} // namespace tapergcode
