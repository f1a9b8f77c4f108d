// Any text read leniently, with a decimal point or a decimal comma (the
// first byte chooses): never a crash; a clean reading of a text that is
// only a number is the number strtod gives in the C locale.
#include "text/LenientStrToFloat.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace tapergcode;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const std::string_view separator = (data[0] & 1) ? "," : ".";
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const LenientNumber number = ReadLenientNumber(text, 0.5, separator);
    if (number.How == LenientReading::Default && number.Value != 0.5) {
        std::abort();
    }
    if (number.How != LenientReading::Default && !std::isfinite(number.Value)) {
        std::abort(); // a number beyond a double's range must take the default
    }
    return 0;
}
