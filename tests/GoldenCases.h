#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tapergcode {

// Each folder under tests/golden is one case: the Data.ini and Tapers.csv
// beside the program (either may be missing), optional extra command-line
// arguments one per line in `arguments`, the saved program expected.nc, and
// the command's exit status and standard error (expected.status,
// expected.stderr).
// The cases hold whole programs, checked line by line against hand-worked
// examples and by a G-code interpreter when they were made.
inline const std::filesystem::path GoldenFolder = GOLDEN_DIR;

inline std::vector<std::string> GoldenCases()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(GoldenFolder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The command line of a case: its settings and catalogue, the arguments the
// test adds, then the case's own extra arguments.
inline std::vector<std::string> GoldenArguments(const std::filesystem::path& caseFolder,
                                                const std::vector<std::string>& added)
{
    std::vector<std::string> arguments = {"--settings", (caseFolder / "Data.ini").string(), "--catalogue",
                                          (caseFolder / "Tapers.csv").string()};
    arguments.insert(arguments.end(), added.begin(), added.end());
    std::ifstream extra(caseFolder / "arguments");
    for (std::string argument; std::getline(extra, argument);) {
        arguments.push_back(argument);
    }
    return arguments;
}

// A case's folder name as a test name.
inline std::string GoldenTestName(std::string name)
{
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

} // namespace tapergcode
