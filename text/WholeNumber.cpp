#include "text/WholeNumber.h"

#include <charconv>
#include <cstdint>

namespace tapergcode {

std::optional<int> ReadWholeNumber(std::string_view text)
{
    // std::from_chars takes a minus sign but no plus sign.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) {
            return std::nullopt;
        }
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace tapergcode
