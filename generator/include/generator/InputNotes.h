#pragma once

#include "generator/NumberInputs.h"
#include "generator/ProgramInputs.h"

#include <optional>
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

// The block numbers' step, read from its edit text: a signed 32-bit
// decimal integer, optional sign and digits only, of 1 or more; anything
// else steps them by 1. Note says so when block numbers are written: "'2.5'
// is not a whole number of 1 or more: 1 is used".
struct BlockIncrementReading {
    int Step = 1;
    std::optional<std::string> Note;
};
[[nodiscard]] BlockIncrementReading ReadBlockIncrement(const ProgramInputs& inputs);

// Every such input, in every group the program uses: a block numbers' step
// that is no whole number of 1 or more, a number read with
// characters dropped or not at all, converted from the unit typed after it,
// a negative value used as positive, a depth of cut larger than the whole
// cut (a shank's from the bar to the taper's small end, a socket's from the
// pilot hole to its mouth); and a header or footer line
// that repeats a word the program frame writes.
[[nodiscard]] std::vector<InputNote> ReadInputNotes(const ProgramInputs& inputs, const TaperCatalogue& tapers);
// The same from the fields already read: the numbers, one a field in
// NumberInputTable's order, and the block numbers' step (the job's).
[[nodiscard]] std::vector<InputNote> ReadInputNotes(const ProgramInputs& inputs, const TaperCatalogue& tapers,
                                                    const std::vector<NumberReading>& numbers,
                                                    const BlockIncrementReading& blockIncrement);

} // namespace tapergcode
