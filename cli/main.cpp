#include "cli/CliRun.h"

#include <clocale>
#include <csignal>
#include <filesystem>
#include <iostream>

namespace {

std::filesystem::path ProgramFolder(const char* argv0)
{
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        return self.parent_path();
    }
    return std::filesystem::absolute(argv0).parent_path();
}

} // namespace

int main(int argc, char** argv)
{
    // A file-size limit makes a too-long write fail with EFBIG, reported like
    // any other failed write, instead of killing the command unannounced.
    std::signal(SIGXFSZ, SIG_IGN);
    // The regional settings decide how numbers in the inputs are read (and
    // how header letters are upper-cased).
    std::setlocale(LC_ALL, "");
    const std::string decimalSeparator = std::localeconv()->decimal_point;

    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return tapergcode::RunCli(arguments, ProgramFolder(argv[0]), decimalSeparator, std::cout, std::cerr);
}
