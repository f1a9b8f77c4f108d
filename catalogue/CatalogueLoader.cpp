#include "CatalogueLoader.h"

#include "FieldSplit.h"
#include "FileRead.h"
#include "LenientStrToFloat.h"
#include "TextDecoding.h"
#include "TextLines.h"
#include "Units.h"

#include <algorithm>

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
    std::string rest = std::string(line) + ",";

    entry.Name = FieldBefore(rest, ',');
    rest = TextAfter(rest, ',');

    const std::string unit = FieldBefore(rest, ',');
    rest = TextAfter(rest, ',');
    const double factor = LowerAscii(unit) == "mm" ? 1.0 : MillimetresPerInch;
    entry.InchesInFile = factor != 1.0;

    const auto readNumber = [&](double columnDefault) {
        const double value = LenientStrToFloat(FieldBefore(rest, ','), columnDefault, CatalogueDecimalSeparator);
        rest = TextAfter(rest, ',');
        return value * factor;
    };
    entry.Length = readNumber(BuiltInLength);
    entry.SmallDiameter = readNumber(BuiltInSmallDiameter);
    entry.LargeDiameter = readNumber(BuiltInLargeDiameter);
    return entry;
}

TaperCatalogue ParseCatalogue(const std::vector<std::string>& fileLines)
{
    std::vector<taper> entries;
    for (const std::string& line : fileLines) {
        if (line.starts_with('#')) {
            continue;
        }
        entries.push_back(ParseCatalogueRecord(line));
    }
    return TaperCatalogue(std::move(entries));
}

CatalogueLoadResult LoadCatalogueFile(const std::filesystem::path& path)
{
    CatalogueLoadResult result{TaperCatalogue::WithBuiltInEntry(), std::nullopt};
    const FileReadResult file = ReadWholeFile(path);
    switch (file.Status) {
    case FileReadResult::Outcome::Missing:
        break;
    case FileReadResult::Outcome::Failed:
        result.Error = "Cannot read the taper catalogue \"" + path.string() + "\": " + file.Reason;
        break;
    case FileReadResult::Outcome::Read:
        result.Tapers = ParseCatalogue(SplitTextLines(DecodeTextFile(file.Bytes)));
        break;
    }
    return result;
}
