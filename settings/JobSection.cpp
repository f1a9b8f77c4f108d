// The [Job] section of Data.ini: a shank turned on the bar's outside, or a
// socket bored into its end, and what the socket is bored from.
#include "settings/IniText.h"

#include <strings.h>

namespace tapergcode {

namespace {

constexpr const char* JobSection = "Job";
constexpr const char* KindKey = "Kind";
constexpr const char* PilotKey = "PilotDiameter";
constexpr const char* BarKey = "BoringBarDiameter";
constexpr const char* ReachKey = "BoringBarReach";
constexpr const char* WallKey = "WallClearance";

constexpr const char* KindNames[] = {"External", "Internal"};

} // namespace

void ReadJobSection(const CSimpleIniA& ini, BoreOptions& job, SettingsNotes* notes)
{
    if (const char* kind = ini.GetValue(JobSection, KindKey, nullptr)) {
        if (strcasecmp(kind, KindNames[1]) == 0) {
            job.Kind = JobKind::Internal;
        } else if (strcasecmp(kind, KindNames[0]) == 0) {
            job.Kind = JobKind::External;
        } else if (notes) {
            notes->push_back(SettingNote(JobSection, KindKey, kind, "neither External nor Internal: External is used"));
        }
    }
    // The numbers are texts, read as the window's fields read them.
    const std::pair<const char*, std::string BoreOptions::*> texts[] = {
        {PilotKey, &BoreOptions::PilotDiameter},
        {BarKey, &BoreOptions::BarDiameter},
        {ReachKey, &BoreOptions::BarReach},
        {WallKey, &BoreOptions::WallClearance},
    };
    for (const auto& [key, member] : texts) {
        if (const char* value = ini.GetValue(JobSection, key, nullptr)) {
            job.*member = value;
        }
    }
}

void AddJobValues(std::vector<IniValue>& values, const BoreOptions& job)
{
    values.push_back({JobSection, KindKey, KindNames[job.Internal() ? 1 : 0]});
    values.push_back({JobSection, PilotKey, job.PilotDiameter});
    values.push_back({JobSection, BarKey, job.BarDiameter});
    values.push_back({JobSection, ReachKey, job.BarReach});
    values.push_back({JobSection, WallKey, job.WallClearance});
}

} // namespace tapergcode
