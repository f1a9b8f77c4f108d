#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

// taper-gcode-cli [--settings FILE] [--catalogue FILE]
//                 [--decimal-separator C] [--output FILE]
struct CommandLineOptions {
    std::optional<std::string> SettingsPath;
    std::optional<std::string> CataloguePath;
    std::optional<std::string> DecimalSeparator;
    std::optional<std::string> OutputPath;
    bool ShowHelp = false;
};

// The options, or the message that says what is wrong with the arguments.
std::variant<CommandLineOptions, std::string> ParseCommandLine(const std::vector<std::string>& arguments);

extern const char* const CommandLineHelp;
