#include "settings/IniEdit.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace tapergcode {

namespace {

std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

std::string_view Trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// One line of the file as the INI reader sees it, its end included: a NUL
// and a lone CR end a line there as a line feed does, so a line edited here
// is the one the reader read, and what follows its NUL or CR is kept.
struct Line {
    std::string_view Text; // without its end
    std::string_view End;  // "\n", "\r\n", "\r", "\0" or "" for a last line without one
    std::string Section;   // the section it is in, lower case ("" before any)
    std::string Key;       // lower case; empty for anything but a key line
    bool Header = false;
    std::size_t Number = 1; // the line of the file it stands on, counting line feeds
};

std::vector<Line> SplitLines(std::string_view text)
{
    std::vector<Line> lines;
    std::string section;
    std::size_t number = 1;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of(std::string_view("\n\r\0", 3));
        Line line;
        if (end == std::string_view::npos) {
            line.Text = text;
            text = {};
        } else {
            const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
            line.Text = text.substr(0, end);
            line.End = text.substr(end, crlf ? 2 : 1);
            text.remove_prefix(end + line.End.size());
        }
        const std::string_view content = Trimmed(line.Text);
        if (!content.empty() && content.front() == '[' && content.find(']') != std::string_view::npos) {
            section = Lower(Trimmed(content.substr(1, content.find(']') - 1)));
            line.Header = true;
        } else if (!content.empty() && content.front() != ';' && content.front() != '#') {
            const std::size_t equals = content.find('=');
            if (equals != std::string_view::npos && equals > 0) {
                line.Key = Lower(Trimmed(content.substr(0, equals)));
            }
        }
        line.Section = section;
        line.Number = number;
        if (!line.End.empty() && line.End.back() == '\n') {
            ++number;
        }
        lines.push_back(line);
    }
    return lines;
}

} // namespace

std::string EditIniText(std::string_view text, const std::vector<IniValue>& set, const std::vector<IniKey>& removed)
{
    const std::vector<Line> lines = SplitLines(text);
    // Where each key stands (its last line), and where each section's keys end.
    std::map<std::pair<std::string, std::string>, std::size_t> keyLine;
    std::map<std::string, std::size_t> sectionEnd; // the line after which new keys go
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].Key.empty()) {
            keyLine[{lines[i].Section, lines[i].Key}] = i;
            sectionEnd[lines[i].Section] = i;
        } else if (lines[i].Header) {
            sectionEnd[lines[i].Section] = i;
        }
    }
    std::map<std::size_t, std::string> replaced;
    std::map<std::size_t, std::vector<const IniValue*>> addedAfter;
    std::vector<std::string> newSections; // in the order first named
    std::map<std::string, std::vector<const IniValue*>> addedToNew;
    for (const IniValue& value : set) {
        const std::string section = Lower(value.Section);
        if (const auto at = keyLine.find({section, Lower(value.Key)}); at != keyLine.end()) {
            replaced[at->second] = value.Key + "=" + value.Value;
        } else if (const auto end = sectionEnd.find(section); end != sectionEnd.end()) {
            addedAfter[end->second].push_back(&value);
        } else {
            if (!addedToNew.contains(section)) {
                newSections.push_back(section);
            }
            addedToNew[section].push_back(&value);
        }
    }
    std::set<std::pair<std::string, std::string>> gone;
    for (const IniKey& key : removed) {
        gone.insert({Lower(key.Section), Lower(key.Key)});
    }

    std::string result;
    result.reserve(text.size() + 64 * set.size());
    std::string_view lineEnd = "\n";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        if (line.End == "\n" || line.End == "\r\n") {
            lineEnd = line.End; // new lines end as the file's own do
        }
        const bool removedLine = !line.Key.empty() && gone.contains({line.Section, line.Key});
        if (!removedLine) {
            if (const auto at = replaced.find(i); at != replaced.end()) {
                result += at->second;
            } else {
                result += line.Text;
            }
            result += line.End;
        }
        if (const auto at = addedAfter.find(i); at != addedAfter.end()) {
            if (!result.empty() && result.back() != '\n' && result.back() != '\r' && result.back() != '\0') {
                result += lineEnd;
            }
            for (const IniValue* value : at->second) {
                result.append(value->Key).append("=").append(value->Value).append(lineEnd);
            }
        }
    }
    for (const std::string& section : newSections) {
        if (!result.empty() && result.back() != '\n') {
            result += lineEnd;
        }
        if (!result.empty()) {
            result += lineEnd; // a blank line between sections
        }
        const std::vector<const IniValue*>& values = addedToNew[section];
        result.append("[").append(values.front()->Section).append("]").append(lineEnd);
        for (const IniValue* value : values) {
            result.append(value->Key).append("=").append(value->Value).append(lineEnd);
        }
    }
    return result;
}

std::vector<IniValue> StoredValues(std::string_view text, const std::vector<IniValue>& keys)
{
    std::map<std::pair<std::string, std::string>, std::string_view> stored;
    for (const Line& line : SplitLines(text)) {
        if (!line.Key.empty()) {
            const std::string_view content = Trimmed(line.Text);
            stored[{line.Section, line.Key}] = Trimmed(content.substr(content.find('=') + 1));
        }
    }
    std::vector<IniValue> values;
    for (const IniValue& key : keys) {
        if (const auto at = stored.find({Lower(key.Section), Lower(key.Key)}); at != stored.end()) {
            values.push_back({key.Section, key.Key, std::string(at->second)});
        }
    }
    return values;
}

std::vector<std::string> IniShapeNotes(std::string_view text)
{
    std::vector<std::string> notes;
    const auto at = [](const Line& line) { return "line " + std::to_string(line.Number) + ": "; };
    const auto value = [](const Line& line) {
        const std::string_view content = Trimmed(line.Text);
        return std::string(Trimmed(content.substr(content.find('=') + 1)));
    };
    std::map<std::pair<std::string, std::string>, const Line*> keys;
    std::map<std::string, const Line*> sections;
    const std::vector<Line> lines = SplitLines(text);
    for (const Line& line : lines) {
        const std::string_view content = Trimmed(line.Text);
        if (line.Header) {
            if (const auto [seen, first] = sections.try_emplace(line.Section, &line); !first) {
                notes.push_back(at(line) + std::string(content) + " stands again (first on line " +
                                std::to_string(seen->second->Number) + "): the keys of both are read as one section");
            }
        } else if (!content.empty() && content.front() == '[') {
            notes.push_back(at(line) + std::string(content.substr(0, 40)) +
                            " has no closing ']': no section starts there, and the keys under it are read with the "
                            "section before it");
        }
        if (line.Key.empty()) {
            continue;
        }
        if (line.Section.empty()) {
            notes.push_back(at(line) + std::string(content.substr(0, 40)) +
                            " stands before any section: it is not read");
        } else if (const auto [seen, first] = keys.try_emplace({line.Section, line.Key}, &line); !first) {
            notes.push_back(at(line) + std::string(content.substr(0, content.find('='))) +
                            " is given again (first on line " + std::to_string(seen->second->Number) +
                            "): the last, \"" + value(line) + "\", is used");
        }
        if (line.End == std::string_view("\0", 1)) {
            notes.push_back(at(line) + "a NUL byte ends " + std::string(content.substr(0, content.find('='))) +
                            "'s value: \"" + value(line) + "\" is used, and what follows is read as another line");
        }
    }
    return notes;
}

std::vector<std::string> IniSectionKeys(std::string_view text, std::string_view section)
{
    const std::string wanted = Lower(section);
    std::vector<std::string> keys;
    std::set<std::string> seen;
    for (const Line& line : SplitLines(text)) {
        if (line.Section == wanted && !line.Key.empty() && seen.insert(line.Key).second) {
            const std::string_view content = Trimmed(line.Text);
            keys.emplace_back(Trimmed(content.substr(0, content.find('='))));
        }
    }
    return keys;
}

} // namespace tapergcode
