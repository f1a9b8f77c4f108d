#include "generator/UpperCase.h"

#include "text/TextDecoding.h"

#include <cwctype>

namespace tapergcode {

std::string UpperCaseLine(std::string_view line)
{
    std::string upper;
    upper.reserve(line.size());
    for (std::size_t at = 0; at < line.size();) {
        const auto [codePoint, length] = ReadUtf8Character(line, at);
        if (length == 0) {
            upper += line[at];
            ++at;
            continue;
        }
        // G-code's own letters never follow regional rules: under Turkish
        // ones "i" would become a dotted capital I no controller reads.
        const auto mapped = (codePoint >= U'a' && codePoint <= U'z')
                                ? codePoint - (U'a' - U'A')
                                : static_cast<char32_t>(std::towupper(static_cast<std::wint_t>(codePoint)));
        AppendUtf8(upper, mapped);
        at += length;
    }
    return upper;
}

} // namespace tapergcode
