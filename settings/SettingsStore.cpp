#include "settings/SettingsStore.h"

#include "settings/IniText.h"
#include "settings/SettingsTable.h"
#include "text/FileRead.h"

#include <SimpleIni.h>

namespace tapergcode {

namespace {

int ClampRadioIndex(int index)
{
    return index > 1 ? 1 : (index < 0 ? -1 : index);
}

void ReadRow(const CSimpleIniA& ini, const SettingRow& row, ProgramInputs& inputs)
{
    const char* value = ini.GetValue(SettingsSection, row.Key, nullptr);
    if (value == nullptr) {
        return;
    }
    if (row.Kind == SettingKind::Text) {
        inputs.*row.Text = value;
        return;
    }
    const std::optional<int> number = ReadWholeNumber(value);
    if (!number) {
        return;
    }
    switch (row.Kind) {
    case SettingKind::Flag:
        inputs.*row.Flag = *number != 0;
        break;
    case SettingKind::RadioIndex:
        inputs.*row.Index = ClampRadioIndex(*number);
        break;
    case SettingKind::ListIndex:
        inputs.*row.Index = *number;
        break;
    case SettingKind::Text:
        break;
    }
}

std::string RowValue(const SettingRow& row, const ProgramInputs& inputs)
{
    switch (row.Kind) {
    case SettingKind::Flag:
        return inputs.*row.Flag ? "1" : "0";
    case SettingKind::Text:
        return StoredForm(inputs.*row.Text);
    case SettingKind::RadioIndex:
    case SettingKind::ListIndex:
        return std::to_string(inputs.*row.Index);
    }
    return {};
}

ProgramInputs ReadInputs(const CSimpleIniA& ini)
{
    ProgramInputs inputs;
    for (const SettingRow& row : SettingsTable) {
        ReadRow(ini, row, inputs);
    }
    ReadMachineSection(ini, inputs.Machine);
    for (const TextBlockKeys& block : TextBlockTable) {
        const char* countText = ini.GetValue(SettingsSection, block.CountKey, nullptr);
        const std::optional<int> count = countText ? ReadWholeNumber(countText) : std::nullopt;
        const int lineCount = std::min(count.value_or(0), MaxStoredTextLines);
        std::vector<std::string>& lines = inputs.*block.Lines;
        for (int i = 0; i < lineCount; ++i) {
            const std::string key = block.LineKeyPrefix + std::to_string(i);
            lines.emplace_back(ini.GetValue(SettingsSection, key.c_str(), MissingLineText));
        }
    }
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

    for (const SettingRow& row : SettingsTable) {
        ini.SetValue(SettingsSection, row.Key, RowValue(row, inputs).c_str());
    }
    for (const TextBlockKeys& block : TextBlockTable) {
        const std::vector<std::string>& lines = inputs.*block.Lines;
        ini.SetValue(SettingsSection, block.CountKey, std::to_string(lines.size()).c_str());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string key = block.LineKeyPrefix + std::to_string(i);
            ini.SetValue(SettingsSection, key.c_str(), StoredForm(lines[i]).c_str());
        }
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
