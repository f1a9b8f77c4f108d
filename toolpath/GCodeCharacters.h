#pragma once

// The characters of a G-code line as the controls read them: ASCII only, a
// letter in either case, blanks as spaces and tabs. Shared by the reader and
// the editor's colouring, so the two never disagree on what a word is.

namespace tapergcode {

inline bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

inline bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

inline bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

inline char Upper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace tapergcode
