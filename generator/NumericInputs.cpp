#include "generator/NumericInputs.h"

namespace tapergcode {

ProgramInputs WithDecimalSeparator(ProgramInputs inputs, const std::string& separator)
{
    for (const InputEntry& input : InputTable) {
        if (input.Kind != InputKind::Number) {
            continue;
        }
        std::string& text = inputs.*input.Text;
        if (const std::size_t point = text.find('.'); point != std::string::npos) {
            text.replace(point, 1, separator);
        }
    }
    inputs.DecimalSeparator = separator;
    return inputs;
}

} // namespace tapergcode
