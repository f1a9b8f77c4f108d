#pragma once

#include "catalogue/TaperCatalogue.h"

#include <optional>
#include <string>

namespace tapergcode {

// A catalogue entry whose name ends " socket" is a taper hole: its large end
// is the mouth, where the gauge line lies, and its shank is the entry of the
// same name without " socket".
inline constexpr const char* SocketSuffix = " socket";

bool IsSocketEntry(const taper& entry);

// The entry of the other half of the pair, when the catalogue has it.
std::optional<int> MateOf(const TaperCatalogue& tapers, int index);

// Where the gauge line lies on an entry, in millimetres: the diameter there
// (a socket's mouth) and how far it stands from the large end toward the
// small end: 0 on a socket, on a shank where its socket's mouth seats.
// Empty for a shank with no socket in the catalogue, or whose socket's mouth
// is not within the shank's length.
struct GaugeLine {
    double Diameter = 0;
    double FromLargeEnd = 0;
    std::optional<int> Mate; // the other half, when the catalogue has it
};
std::optional<GaugeLine> GaugeLineOf(const TaperCatalogue& tapers, int index);

} // namespace tapergcode
