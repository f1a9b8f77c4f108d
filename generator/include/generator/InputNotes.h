#pragma once

#include "generator/ProgramInputs.h"

#include <string>
#include <vector>

namespace tapergcode {

class TaperCatalogue;

// An input the generation reads otherwise than the operator most likely
// means: "Roughing Depth Of Cut: '1,5' is read as 15".
struct InputNote {
    const char* Caption; // the input's name, as errors and notes name it
    std::string Text;    // what is read, in the operator's words

    std::string Whole() const { return std::string(Caption) + ": " + Text; }
};

// Every such input, in every group the program uses: a number read with
// characters dropped or not at all, converted from the unit typed after it,
// a negative value used as positive, a depth of cut larger than the whole
// cut (a shank's from the bar to the taper's small end, a socket's from the
// pilot hole to its mouth); and a header or footer line
// that repeats a word the program frame writes.
[[nodiscard]] std::vector<InputNote> ReadInputNotes(const ProgramInputs& inputs, const TaperCatalogue& tapers);

} // namespace tapergcode
