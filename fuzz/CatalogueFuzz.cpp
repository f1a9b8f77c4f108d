// Catalogue bytes of any kind give a catalogue: never a crash, never more
// entries than the cap, never a dimension that is not a finite number.
#include "catalogue/CatalogueLoader.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace tapergcode;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const CatalogueLoadResult result =
        ReadCatalogueBytes(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.csv");
    if (static_cast<std::size_t>(result.Tapers.Count()) > MostCatalogueEntries) {
        std::abort();
    }
    for (const taper& entry : result.Tapers.Entries()) {
        if (!std::isfinite(entry.Length) || !std::isfinite(entry.SmallDiameter) ||
            !std::isfinite(entry.LargeDiameter)) {
            std::abort();
        }
    }
    return 0;
}
