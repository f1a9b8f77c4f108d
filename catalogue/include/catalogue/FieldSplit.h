#pragma once

#include <string>
#include <string_view>

namespace tapergcode {

// The two field splitters of the catalogue reader. Their asymmetry is part
// of the file format: FieldBefore skips leading delimiters and TextAfter does
// not, so an empty field borrows the text of the next non-empty field while
// the reads after it still advance by one delimiter each.

// The text before the first delimiter, after leading delimiters are skipped;
// empty when no delimiter is left (not the remaining text).
std::string FieldBefore(std::string_view text, char delimiter);

// Everything after the first delimiter; the text unchanged when it has none.
std::string TextAfter(std::string_view text, char delimiter);

} // namespace tapergcode
