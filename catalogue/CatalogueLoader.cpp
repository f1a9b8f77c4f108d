/*
 * Turns a taper catalogue file, one comma-separated record a line, into a catalogue in
 * millimetres, with the built-in entry standing in when the file is missing or cannot be read. The
 * bytes are decoded, walked line by line and parsed record by record up to a fixed number of
 * entries. A failed read or a cut-off list is told in a warning returned beside the catalogue.
 */
#include "catalogue/CatalogueLoader.h"

#include "catalogue/FieldSplit.h"
#include "catalogue/Units.h"
#include "text/FileRead.h"
#include "text/LenientStrToFloat.h"
#include "text/TextDecoding.h"
#include "text/TextLines.h"

#include <algorithm>
#include <cmath>

namespace tapergcode {

namespace {

std::string LowerAscii(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c); });
    return text;
}

} // namespace

taper ParseCatalogueRecord(std::string_view line)
{
    taper entry;
    // The added comma closes the last field, which FieldBefore would otherwise give as empty.
    std::string rest = std::string(line) + ",";

    entry.Name = FieldBefore(rest, ',');
    rest = TextAfter(rest, ',');

    const std::string unit = FieldBefore(rest, ',');
    rest = TextAfter(rest, ',');
    // Any unit but mm, in either case, counts as inches.
    const double factor = LowerAscii(unit) == "mm" ? 1.0 : MillimetresPerInch;
    entry.InchesInFile = factor != 1.0;

    // Each call uses up one column of rest, so the calls below must keep the order of the columns.
    // The default is taken in the record's own unit and scaled too: 2 in an inch record gives
    // 50.8.
    const auto readNumber = [&](double columnDefault) {
        double value = LenientStrToFloat(FieldBefore(rest, ','), columnDefault, CatalogueDecimalSeparator) * factor;
        rest = TextAfter(rest, ',');
        // A number that overflows in millimetres (1e308 inches) is as
        // unreadable as no number at all.
        if (!std::isfinite(value)) {
            value = columnDefault * factor;
        }
        return value;
    };
    entry.Length = readNumber(BuiltInLength);
    entry.SmallDiameter = readNumber(BuiltInSmallDiameter);
    entry.LargeDiameter = readNumber(BuiltInLargeDiameter);
    return entry;
}

namespace {

// Reads the records of a decoded file line by line, without splitting the
// whole text first, and stops after MostCatalogueEntries.
bool ParseCatalogueText(std::string_view text, std::vector<taper>& entries)
{
    bool whole = true;
    ForEachTextLine(text, [&](std::string_view line) {
        if (line.starts_with('#')) {
            return true;
        }
        // Tested only when a further record turns up, so a file with exactly the limit is still
        // whole; comment lines take no place.
        if (entries.size() == MostCatalogueEntries) {
            whole = false;
            return false;
        }
        entries.push_back(ParseCatalogueRecord(line));
        return true;
    });
    return whole;
}

} // namespace

CatalogueLoadResult ReadCatalogueBytes(std::string_view bytes, const std::filesystem::path& path)
{
    CatalogueLoadResult result{TaperCatalogue::WithBuiltInEntry(), std::nullopt};
    std::vector<taper> entries;
    if (!ParseCatalogueText(DecodeTextFile(bytes), entries)) {
        result.Warning = "The taper catalogue \"" + path.string() + "\" has more than " +
                         std::to_string(MostCatalogueEntries) + " entries: the rest of the file was not read.";
    }
    // After a cut-off the entries already read are still used.
    result.Tapers = TaperCatalogue(std::move(entries));
    return result;
}

CatalogueLoadResult LoadCatalogueFile(const std::filesystem::path& path)
{
    const FileReadResult file = ReadWholeFile(path);
    switch (file.Status) {
    case FileReadResult::Outcome::Missing:
        break;
    case FileReadResult::Outcome::Failed:
        return {TaperCatalogue::WithBuiltInEntry(),
                "Cannot read the taper catalogue \"" + path.string() + "\": " + file.Reason};
    case FileReadResult::Outcome::Read:
        return ReadCatalogueBytes(file.Bytes, path);
    }
    // A missing file is no error: the built-in entry serves without a warning.
    return {TaperCatalogue::WithBuiltInEntry(), std::nullopt};
}

} // namespace tapergcode
