#pragma once

// The characters of a G-code line as the controls read them: ASCII only, a
// letter in either case, blanks as spaces and tabs. Shared by the reader and
// the editor's colouring, so the two never disagree on what a word is.

#include <cstddef>
#include <string_view>
#include <utility>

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

// The Sinumerik keywords a turning program uses, written out in full where
// other controls write a letter and a number.
// FP= and the machine axes X1= and Z1= are the words of G75, the approach
// to a fixed point.
enum class SinumerikKeyword { None, DiameterOn, DiameterOff, SpindleLimit, FixedPoint, MachineAxisX, MachineAxisZ };

// The keyword at the start of `text` and its length ("LIMS=" without its
// number); None when there is none.
inline SinumerikKeyword SinumerikKeywordAt(std::string_view text, std::size_t& length)
{
    const auto startsWith = [&](std::string_view word) {
        if (text.size() < word.size()) {
            return false;
        }
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (Upper(text[i]) != word[i]) {
                return false;
            }
        }
        // A keyword ends where its letters do.
        return text.size() == word.size() || !IsLetter(text[word.size()]) || word.back() == '=';
    };
    for (const auto& [word, keyword] : {std::pair{std::string_view("DIAMON"), SinumerikKeyword::DiameterOn},
                                        std::pair{std::string_view("DIAMOF"), SinumerikKeyword::DiameterOff},
                                        std::pair{std::string_view("LIMS="), SinumerikKeyword::SpindleLimit},
                                        std::pair{std::string_view("FP="), SinumerikKeyword::FixedPoint},
                                        std::pair{std::string_view("X1="), SinumerikKeyword::MachineAxisX},
                                        std::pair{std::string_view("Z1="), SinumerikKeyword::MachineAxisZ}}) {
        if (startsWith(word)) {
            length = word.size();
            return keyword;
        }
    }
    length = 0;
    return SinumerikKeyword::None;
}

} // namespace tapergcode
