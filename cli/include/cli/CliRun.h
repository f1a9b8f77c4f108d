#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace tapergcode {

// The whole headless command, with its streams and the folder its default
// files live in passed in, so tests can run it in-process. Returns the exit
// status: 0 done, 1 generation stopped early, 2 bad arguments or files.
// `localeDecimalSeparator` is the regional separator used unless
// --decimal-separator names one.
[[nodiscard]] int RunCli(const std::vector<std::string>& arguments, const std::filesystem::path& programFolder,
                         const std::string& localeDecimalSeparator, std::ostream& out, std::ostream& err);

} // namespace tapergcode
