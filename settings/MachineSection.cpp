// The [Machine] section of Data.ini: which controller the program is for.
#include "generator/ControllerDialect.h"
#include "settings/IniText.h"

#include <strings.h>

namespace tapergcode {

namespace {

constexpr const char* MachineSection = "Machine";
constexpr const char* ControllerKey = "Controller";
constexpr const char* OneAxisRapidsKey = "OneAxisRapids";
constexpr const char* ProgramNumberKey = "ProgramNumber";
constexpr const char* RearToolpostKey = "RearToolpost";

} // namespace

std::optional<Controller> ControllerFromName(std::string_view name)
{
    for (const Controller controller : Controllers) {
        const std::string_view known = DialectOf(controller).Name;
        if (name.size() == known.size() && strncasecmp(name.data(), known.data(), name.size()) == 0) {
            return controller;
        }
    }
    return std::nullopt;
}

void ReadMachineSection(const CSimpleIniA& ini, MachineOptions& machine, SettingsNotes* notes)
{
    const auto note = [&](const char* key, const char* value, const std::string& why) {
        if (notes) {
            notes->push_back(SettingNote(MachineSection, key, value, why));
        }
    };
    if (const char* name = ini.GetValue(MachineSection, ControllerKey, nullptr)) {
        const std::optional<Controller> known = ControllerFromName(name);
        machine.Dialect = known.value_or(DefaultController);
        if (!known) {
            note(ControllerKey, name,
                 std::string("no controller of that name: ") + DialectOf(DefaultController).Name + " is used");
        }
    }
    if (const char* rapids = ini.GetValue(MachineSection, OneAxisRapidsKey, nullptr)) {
        if (const auto flag = ReadWholeNumber(rapids); flag && (*flag == 0 || *flag == 1)) {
            machine.OneAxisRapids = *flag == 1;
        } else {
            note(OneAxisRapidsKey, rapids, "neither 0 nor 1: rapids move as the controller moves them");
        }
    }
    if (const char* rear = ini.GetValue(MachineSection, RearToolpostKey, nullptr)) {
        if (const auto flag = ReadWholeNumber(rear); flag && (*flag == 0 || *flag == 1)) {
            machine.RearToolpost = *flag == 1;
        } else {
            note(RearToolpostKey, rear, "neither 0 nor 1: the tool is taken to be in front of the centre line");
        }
    }
    if (const char* number = ini.GetValue(MachineSection, ProgramNumberKey, nullptr)) {
        if (const auto value = ReadWholeNumber(number); value && MachineOptions::IsProgramNumber(*value)) {
            machine.ProgramNumber = *value;
        } else {
            note(ProgramNumberKey, number,
                 "no program number from 1 to 9999: " + std::to_string(machine.ProgramNumber) + " is used");
        }
    }
}

void AddMachineValues(std::vector<IniValue>& values, const MachineOptions& machine)
{
    values.push_back({MachineSection, ControllerKey, DialectOf(machine.Dialect).Name});
    if (machine.OneAxisRapids) {
        values.push_back({MachineSection, OneAxisRapidsKey, *machine.OneAxisRapids ? "1" : "0"});
    }
    values.push_back({MachineSection, ProgramNumberKey, std::to_string(machine.ProgramNumber)});
    values.push_back({MachineSection, RearToolpostKey, machine.RearToolpost ? "1" : "0"});
}

} // namespace tapergcode
