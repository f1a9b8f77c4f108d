#pragma once

#include "settings/IniEdit.h"

#include <string>
#include <vector>

namespace tapergcode {

// The job files the operator opened or saved last, newest first, kept in
// the [RecentJobs] section of Data.ini as Job1, Job2, ...
inline constexpr const char* RecentJobsSection = "RecentJobs";
inline constexpr std::size_t MostRecentJobs = 8;

void AddRecentJobValues(std::vector<IniValue>& values, const std::vector<std::string>& jobs,
                        const std::string& currentJob = {});

// The list with `path` first, once, and no longer than MostRecentJobs.
std::vector<std::string> WithRecentJob(std::vector<std::string> jobs, const std::string& path);

} // namespace tapergcode
