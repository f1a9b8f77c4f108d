#include "settings/SettingsStore.h"

#include "generator/InputTable.h"
#include "settings/IniText.h"
#include "text/FileRead.h"

#include <SimpleIni.h>

namespace tapergcode {

namespace {

// A line key that is missing reads as one blank.
constexpr const char* MissingLineText = " ";

// A count beyond this in a damaged file is taken as this many lines: far more
// than any header, and few enough that the window and generator stay quick.
constexpr int MaxStoredTextLines = 10000;

int ClampRadioIndex(int index)
{
    return index > 1 ? 1 : (index < 0 ? -1 : index);
}

std::string LineKey(const InputEntry& entry, std::size_t index)
{
    return entry.Key + std::to_string(index);
}

void ReadEntry(const CSimpleIniA& ini, const InputEntry& entry, ProgramInputs& inputs)
{
    if (entry.Kind == InputKind::Lines) {
        const char* countText = ini.GetValue(SettingsSection, entry.CountKey, nullptr);
        const std::optional<int> count = countText ? ReadWholeNumber(countText) : std::nullopt;
        const int lineCount = std::min(count.value_or(0), MaxStoredTextLines);
        std::vector<std::string>& lines = inputs.*entry.Lines;
        for (int i = 0; i < lineCount; ++i) {
            lines.emplace_back(
                ini.GetValue(SettingsSection, LineKey(entry, static_cast<std::size_t>(i)).c_str(), MissingLineText));
        }
        return;
    }
    const char* value = ini.GetValue(SettingsSection, entry.Key, nullptr);
    if (value == nullptr) {
        return;
    }
    if (entry.Kind == InputKind::Text || entry.Kind == InputKind::Number) {
        inputs.*entry.Text = value;
        return;
    }
    const std::optional<int> number = ReadWholeNumber(value);
    if (!number) {
        return;
    }
    switch (entry.Kind) {
    case InputKind::Flag:
        inputs.*entry.Flag = *number != 0;
        break;
    case InputKind::Choice:
        inputs.*entry.Index = ClampRadioIndex(*number);
        break;
    case InputKind::ListIndex:
        inputs.*entry.Index = *number;
        break;
    case InputKind::Text:
    case InputKind::Number:
    case InputKind::Lines:
        break;
    }
}

void PutEntry(CSimpleIniA& ini, const InputEntry& entry, const ProgramInputs& inputs)
{
    switch (entry.Kind) {
    case InputKind::Flag:
        ini.SetValue(SettingsSection, entry.Key, inputs.*entry.Flag ? "1" : "0");
        return;
    case InputKind::Text:
    case InputKind::Number:
        ini.SetValue(SettingsSection, entry.Key, StoredForm(inputs.*entry.Text).c_str());
        return;
    case InputKind::Choice:
    case InputKind::ListIndex:
        ini.SetValue(SettingsSection, entry.Key, std::to_string(inputs.*entry.Index).c_str());
        return;
    case InputKind::Lines: {
        const std::vector<std::string>& lines = inputs.*entry.Lines;
        ini.SetValue(SettingsSection, entry.CountKey, std::to_string(lines.size()).c_str());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            ini.SetValue(SettingsSection, LineKey(entry, i).c_str(), StoredForm(lines[i]).c_str());
        }
        return;
    }
    }
}

ProgramInputs ReadInputs(const CSimpleIniA& ini)
{
    ProgramInputs inputs;
    for (const InputEntry& entry : InputTable) {
        ReadEntry(ini, entry, inputs);
    }
    ReadMachineSection(ini, inputs.Machine);
    return inputs;
}

} // namespace

ProgramInputs ReadSettingsText(std::string_view iniText)
{
    CSimpleIniA ini;
    ConfigureIni(ini, iniText);
    return ReadInputs(ini);
}

std::string WriteSettingsText(std::string_view existingIniText, const ProgramInputs& inputs,
                              const std::optional<ToolpathSettings>& toolpath,
                              const std::optional<WindowPlacement>& placement)
{
    CSimpleIniA ini;
    ConfigureIni(ini, existingIniText);
    ini.Delete(SettingsSection, nullptr);

    for (const InputEntry& entry : InputTable) {
        PutEntry(ini, entry, inputs);
    }
    PutMachineSection(ini, inputs.Machine);
    if (toolpath) {
        PutToolpathSettings(ini, *toolpath);
    }
    if (placement) {
        PutWindowPlacement(ini, *placement);
    }
    std::string text;
    ini.Save(text);
    return text;
}

SettingsLoadResult LoadSettingsFile(const std::filesystem::path& path)
{
    SettingsLoadResult result;
    const FileReadResult file = ReadWholeFile(path);
    if (file.Status == FileReadResult::Outcome::Failed) {
        result.Error = "Cannot read the settings file \"" + path.string() + "\": " + file.Reason;
    } else if (file.Status == FileReadResult::Outcome::Read) {
        // One parse for every section.
        CSimpleIniA ini;
        ConfigureIni(ini, file.Bytes);
        result.Inputs = ReadInputs(ini);
        result.Toolpath = ReadToolpathSettings(ini);
        result.Placement = ReadWindowPlacement(ini);
    }
    return result;
}

} // namespace tapergcode
