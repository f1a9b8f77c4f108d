#pragma once

#include "catalogue/TaperCatalogue.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tapergcode {

// The catalogue file Tapers.csv: one taper a line, "Name,unit,Length,
// SmallDiameter,LargeDiameter". No quoting; a comma always separates fields
// and text after the fifth field is ignored. A line whose first character is
// "#" is a comment; every other line, blank ones included, is a record.
// "mm" in any letter case means millimetres, any other unit text inches.
//
// The numbers are always read with a decimal point, whatever the regional
// settings say: the comma is the field separator, so a decimal comma could
// never appear in a field, and reading with the regional separator would
// silently replace every fractional dimension by the column default.
inline constexpr std::string_view CatalogueDecimalSeparator = ".";

// The entry one record line gives.
taper ParseCatalogueRecord(std::string_view line);

// The most entries read from one file: a catalogue of real tapers has a few
// dozen, and a damaged file (50 MB of line breaks) must not take gigabytes.
inline constexpr std::size_t MostCatalogueEntries = 10000;

struct CatalogueLoadResult {
    TaperCatalogue Tapers;
    std::optional<std::string> Error;                  // set when the file exists but cannot be read
    std::optional<std::string> Warning = std::nullopt; // set when the file was read only in part
};

// The catalogue in a file's bytes (any encoding the file may use), comment
// lines skipped; a file without records gives an empty catalogue. `path`
// names the file in messages.
[[nodiscard]] CatalogueLoadResult ReadCatalogueBytes(std::string_view bytes, const std::filesystem::path& path);

// Missing file: the built-in entry alone. Unreadable file: the built-in
// entry alone, and an error naming the file and the reason.
[[nodiscard]] CatalogueLoadResult LoadCatalogueFile(const std::filesystem::path& path);

} // namespace tapergcode
