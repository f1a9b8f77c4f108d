#pragma once

#include "catalogue/TaperCatalogue.h"
#include "generator/ProgramInputs.h"

#include <optional>
#include <string>

namespace tapergcode {

// The figures for setting the taper on a manual lathe, in the job's unit:
// the top slide at half the included angle, and the tailstock's set-over
// for the part's overall length between centres (Overall Length, the
// taper's own when empty): "Top slide 1°25'50", tailstock set-over 2.1081
// mm over 84 mm". None without a taper; an Overall Length that is no
// length above 0 is said as such.
std::optional<std::string> SetupFiguresText(const ProgramInputs& inputs, const TaperCatalogue& tapers);

} // namespace tapergcode
