#include "generator/ControlText.h"

#include <cstring>

namespace tapergcode {

namespace {

bool Outside(unsigned char c)
{
    return c < 0x20 || c >= 0x7f;
}

bool Special(unsigned char c, const ControllerDialect& dialect)
{
    if (dialect.AsciiOnlyText && Outside(c) && c != '\t') {
        return true;
    }
    return c != 0 && std::strchr(dialect.SpecialCharacters, c) != nullptr;
}

bool Continuation(unsigned char c)
{
    return c >= 0x80 && c <= 0xbf;
}

// Calls visit(first, last) for each special character, a UTF-8 sequence
// taken whole.
template <class Visit> void EachSpecial(std::string_view text, const ControllerDialect& dialect, Visit visit)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!Special(c, dialect)) {
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        if (c >= 0xc0) {
            while (end < text.size() && Continuation(static_cast<unsigned char>(text[end]))) {
                ++end;
            }
        }
        visit(i, end);
        i = end;
    }
}

} // namespace

std::size_t CountSpecialCharacters(std::string_view text, const ControllerDialect& dialect)
{
    std::size_t count = 0;
    EachSpecial(text, dialect, [&](std::size_t, std::size_t) { ++count; });
    return count;
}

std::size_t FindSpecialCharacter(std::string_view text, const ControllerDialect& dialect)
{
    if (!dialect.AsciiOnlyText && *dialect.SpecialCharacters == '\0') {
        return std::string_view::npos; // every line of most controls' programs
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (Special(static_cast<unsigned char>(text[i]), dialect)) {
            return i;
        }
    }
    return std::string_view::npos;
}

std::string TextForControl(std::string_view text, const ControllerDialect& dialect)
{
    std::string written;
    written.reserve(text.size());
    std::size_t from = 0;
    EachSpecial(text, dialect, [&](std::size_t first, std::size_t last) {
        written += text.substr(from, first - from);
        written += ' ';
        from = last;
    });
    written += text.substr(from);
    return written;
}

} // namespace tapergcode
