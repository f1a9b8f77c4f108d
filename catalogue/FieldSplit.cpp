/*
 * Cuts delimited text field by field: one function copies out a field, the other what follows a
 * delimiter.
 */
#include "catalogue/FieldSplit.h"

namespace tapergcode {

std::string FieldBefore(std::string_view text, char delimiter)
{
    // Leading delimiters are skipped, so ",,a,b" gives "a".
    const auto firstOther = text.find_first_not_of(delimiter);
    if (firstOther == std::string_view::npos) {
        return {};
    }
    text.remove_prefix(firstOther);
    const auto end = text.find(delimiter);
    // An unterminated field counts as empty.
    if (end == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(0, end));
}

std::string TextAfter(std::string_view text, char delimiter)
{
    const auto at = text.find(delimiter);
    if (at == std::string_view::npos) {
        return std::string(text);
    }
    return std::string(text.substr(at + 1));
}

} // namespace tapergcode
