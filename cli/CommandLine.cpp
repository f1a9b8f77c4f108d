#include "CommandLine.h"

#include "catalogue/TextDecoding.h"

#include <utility>

const char* const CommandLineHelp =
    R"(Usage: taper-gcode-cli [--settings FILE] [--catalogue FILE]
                       [--decimal-separator C] [--output FILE]

Writes the G-code part program for a taper turned on a two-axis CNC lathe,
from the same inputs the window uses, without a display.

  --settings FILE           the inputs (default: Data.ini beside this program).
                            A missing file means every input at its default.
  --catalogue FILE          the taper catalogue (default: Tapers.csv beside this
                            program). A missing file leaves only the built-in
                            entry "MT3 Taper Definition File Missing".
  --decimal-separator C     the decimal separator the inputs' numbers are read
                            with (default: the locale's, LC_NUMERIC). Programs
                            always use a decimal point.
  --output FILE             write the program to FILE as a saved program file
                            (each line ended by CR LF, UTF-8, no byte-order
                            mark), replacing it in one step, instead of
                            printing it (each line ended by LF).
  --help                    show this text.

Exit status:
  0  the whole program was written (warnings, if any, on standard error)
  1  generation stopped early: the lines written before the error are still
     output, and the error's message goes to standard error
  2  bad arguments, or a file that exists but cannot be read or written
)";

namespace {

bool IsOneCharacter(const std::string& text)
{
    return !text.empty() && ValidUtf8Length(text, 0) == text.size();
}

} // namespace

std::variant<CommandLineOptions, std::string> ParseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLineOptions options;
    const std::pair<const char*, std::optional<std::string> CommandLineOptions::*> valued[] = {
        {"--settings", &CommandLineOptions::SettingsPath},
        {"--catalogue", &CommandLineOptions::CataloguePath},
        {"--decimal-separator", &CommandLineOptions::DecimalSeparator},
        {"--output", &CommandLineOptions::OutputPath},
    };

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            options.ShowHelp = true;
            continue;
        }
        bool known = false;
        for (const auto& [name, member] : valued) {
            std::string value;
            if (argument == name) {
                if (i + 1 >= arguments.size()) {
                    return std::string(name) + " needs a value";
                }
                value = arguments[++i];
            } else if (argument.starts_with(std::string(name) + "=")) {
                value = argument.substr(std::string(name).size() + 1);
            } else {
                continue;
            }
            if (options.*member) {
                return std::string(name) + " is given twice";
            }
            options.*member = value;
            known = true;
            break;
        }
        if (!known) {
            return "unknown argument \"" + argument + "\"";
        }
    }
    if (options.DecimalSeparator && !IsOneCharacter(*options.DecimalSeparator)) {
        return "--decimal-separator takes exactly one character, not \"" + *options.DecimalSeparator + "\"";
    }
    return options;
}
