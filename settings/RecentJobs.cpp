#include "settings/RecentJobs.h"

#include "settings/IniText.h"

#include <algorithm>

namespace tapergcode {

namespace {

constexpr const char* CurrentJobKey = "Current";

std::string JobKey(std::size_t index)
{
    return "Job" + std::to_string(index + 1);
}

} // namespace

std::vector<std::string> ReadRecentJobs(const CSimpleIniA& ini)
{
    std::vector<std::string> jobs;
    for (std::size_t i = 0; i < MostRecentJobs; ++i) {
        const char* path = ini.GetValue(RecentJobsSection, JobKey(i).c_str(), nullptr);
        if (path != nullptr && *path != '\0' && std::find(jobs.begin(), jobs.end(), path) == jobs.end()) {
            jobs.emplace_back(path);
        }
    }
    return jobs;
}

std::string ReadCurrentJob(const CSimpleIniA& ini)
{
    const char* path = ini.GetValue(RecentJobsSection, CurrentJobKey, nullptr);
    return path != nullptr ? path : "";
}

void AddRecentJobValues(std::vector<IniValue>& values, const std::vector<std::string>& jobs,
                        const std::string& currentJob)
{
    for (std::size_t i = 0; i < jobs.size() && i < MostRecentJobs; ++i) {
        values.push_back({RecentJobsSection, JobKey(i), StoredForm(jobs[i])});
    }
    if (!currentJob.empty()) {
        values.push_back({RecentJobsSection, CurrentJobKey, StoredForm(currentJob)});
    }
}

std::vector<std::string> WithRecentJob(std::vector<std::string> jobs, const std::string& path)
{
    std::erase(jobs, path);
    jobs.insert(jobs.begin(), path);
    if (jobs.size() > MostRecentJobs) {
        jobs.resize(MostRecentJobs);
    }
    return jobs;
}

} // namespace tapergcode
