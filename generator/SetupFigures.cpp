#include "generator/SetupFigures.h"

#include "catalogue/TaperFigures.h"
#include "catalogue/Units.h"
#include "generator/CutParameters.h"
#include "generator/NumberFormat.h"
#include "generator/NumberInputs.h"

#include <cmath>

namespace tapergcode {

std::optional<std::string> SetupFiguresText(const ProgramInputs& inputs, const TaperCatalogue& tapers)
{
    if (inputs.TaperSize < 0 || inputs.TaperSize >= tapers.Count()) {
        return std::nullopt;
    }
    const taper& entry = tapers.At(inputs.TaperSize);
    const bool millimetres = ReadProgramModes(inputs).Millimetres;
    const double unit = millimetres ? 1.0 : MillimetresPerInch;
    const std::string name = millimetres ? " mm" : " in";
    std::string text = "Top slide " + DegreesMinutesSeconds(FiguresOf(entry).TopSlideDegrees);
    double overall = entry.Length / unit;
    if (!inputs.OverallLength.empty()) {
        const NumberReading reading = ReadNumberInput(inputs, NumberInputOf(NumberField::OverallLength));
        if (reading.Error || !(reading.Value > 0) || !std::isfinite(reading.Value)) {
            return text + ", tailstock set-over: type the part's Overall Length above 0";
        }
        overall = reading.Value;
    }
    const double setOver = TailstockSetOver(entry, overall * unit) / unit;
    return text + ", tailstock set-over " + FormatNumber(setOver, NumberPattern::Coordinate) + name + " over " +
           FormatNumber(overall, NumberPattern::Feed) + name;
}

} // namespace tapergcode
