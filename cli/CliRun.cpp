#include "CliRun.h"

#include "AtomicFileWrite.h"
#include "CommandLine.h"
#include "catalogue/CatalogueLoader.h"
#include "generator/GenerateGCode.h"
#include "generator/ProgramFile.h"
#include "settings/SettingsStore.h"

namespace {

constexpr int ExitDone = 0;
constexpr int ExitGenerationStopped = 1;
constexpr int ExitBadInput = 2;

constexpr const char* CommandName = "taper-gcode-cli: ";

} // namespace

int RunCli(const std::vector<std::string>& arguments, const std::filesystem::path& programFolder,
           const std::string& localeDecimalSeparator, std::ostream& out, std::ostream& err)
{
    const auto parsed = ParseCommandLine(arguments);
    if (const auto* message = std::get_if<std::string>(&parsed)) {
        err << CommandName << *message << "\nTry 'taper-gcode-cli --help'.\n";
        return ExitBadInput;
    }
    const CommandLineOptions& options = std::get<CommandLineOptions>(parsed);
    if (options.ShowHelp) {
        out << CommandLineHelp;
        return ExitDone;
    }

    const CatalogueLoadResult catalogue =
        LoadCatalogueFile(options.CataloguePath.value_or((programFolder / "Tapers.csv").string()));
    if (catalogue.Error) {
        err << CommandName << *catalogue.Error << "\n";
        return ExitBadInput;
    }
    SettingsLoadResult settings =
        LoadSettingsFile(options.SettingsPath.value_or((programFolder / "Data.ini").string()));
    if (settings.Error) {
        err << CommandName << *settings.Error << "\n";
        return ExitBadInput;
    }

    ProgramInputs& inputs = settings.Inputs;
    inputs.DecimalSeparator = options.DecimalSeparator.value_or(localeDecimalSeparator);
    inputs.TaperSize = SelectableTaperIndex(inputs.TaperSize, catalogue.Tapers.Count());
    const GenerationResult program = GenerateGCode(inputs, catalogue.Tapers);

    if (options.OutputPath) {
        if (const auto reason = WriteFileAtomically(*options.OutputPath, ProgramFileText(program.Lines))) {
            err << CommandName << "Cannot create file \"" << *options.OutputPath << "\". " << *reason << "\n";
            return ExitBadInput;
        }
    } else {
        for (const std::string& line : program.Lines) {
            out << line << '\n';
        }
        out.flush();
    }
    for (const std::string& warning : program.Warnings) {
        err << CommandName << "warning: " << warning << "\n";
    }
    if (program.Error) {
        err << CommandName << *program.Error << "\n";
        return ExitGenerationStopped;
    }
    return ExitDone;
}
