#pragma once

#include "generator/ProgramInputs.h"

#include <optional>
#include <string>

namespace tapergcode {

class TaperCatalogue;

// The taper a saved job or Data.ini means: the one its [Job] TaperName
// names, wherever the catalogue now lists it (the saved index where that
// entry has the name, else the first entry that has it). A name the
// catalogue lacks leaves the saved index, and says so; a file without a
// name keeps its index as before. The index is then one the list can show.
[[nodiscard]] std::optional<std::string> SelectSavedTaper(ProgramInputs& inputs, const TaperCatalogue& tapers);

} // namespace tapergcode
