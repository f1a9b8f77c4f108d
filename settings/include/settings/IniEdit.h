#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tapergcode {

// One key of an INI file with the value as it is stored (quoted where blanks
// must be kept).
struct IniValue {
    std::string Section;
    std::string Key;
    std::string Value;

    bool operator==(const IniValue&) const = default;
};

struct IniKey {
    std::string Section;
    std::string Key;
};

// Edits an INI file's text line by line: a key that is set is rewritten where
// it stands (its last line, as the last one is the one read), a key the file
// lacks is added after the last key of its section (the section added at the
// end when the file has none), removed keys lose their lines. Section and key
// names match in any letter case. Every other byte stays as it was: comments,
// keys of no concern, lines that are no INI at all (a NUL, a damaged line).
std::string EditIniText(std::string_view text, const std::vector<IniValue>& set, const std::vector<IniKey>& removed);

// The values a file holds for the given keys, as written there (the text
// after "=", without blanks at either end), under the keys' own spelling;
// keys the file lacks are left out.
std::vector<IniValue> StoredValues(std::string_view text, const std::vector<IniValue>& keys);

// What an INI reader reads otherwise than a person may mean, one note
// each, with its line: a key before any section (not read), a section name
// without its closing bracket (no section starts), a key or a section given
// twice (the last value wins; the sections are read as one), a value ended
// by a NUL byte.
std::vector<std::string> IniShapeNotes(std::string_view text);

// The keys of one section, in the order the file lists them (repeated keys
// once), for finding keys by their shape.
std::vector<std::string> IniSectionKeys(std::string_view text, std::string_view section);

} // namespace tapergcode
