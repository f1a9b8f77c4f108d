// Any double in every pattern: the formatter writes what the model of the
// rounding rule (printf's 18 significant digits, halves away from zero, in
// the C locale) writes.
#include "../tests/ReferenceNumberFormat.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace tapergcode;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < sizeof(double) + 1) {
        return 0;
    }
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    const auto pattern = static_cast<NumberPattern>(data[sizeof value] % 4);
    if (FormatNumber(value, pattern) != reference::FormatNumber(value, pattern)) {
        std::abort();
    }
    return 0;
}
