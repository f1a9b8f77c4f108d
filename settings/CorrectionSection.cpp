// The [Correction] section of Data.ini: a measured part's two diameters and
// the Z of each, for the angle correction. Read by the number table.
#include "generator/NumberInputs.h"
#include "settings/IniText.h"

namespace tapergcode {

void AddCorrectionValues(std::vector<IniValue>& values, const ProgramInputs& inputs)
{
    for (const NumberField field :
         {NumberField::MeasuredZ1, NumberField::MeasuredD1, NumberField::MeasuredZ2, NumberField::MeasuredD2}) {
        const NumberInput& input = NumberInputOf(field);
        values.push_back({input.Section, input.Key, input.TextIn(inputs)});
    }
    // [Setup]: the part's overall length, for the tailstock set-over.
    const NumberInput& overall = NumberInputOf(NumberField::OverallLength);
    values.push_back({overall.Section, overall.Key, inputs.OverallLength});
}

} // namespace tapergcode
