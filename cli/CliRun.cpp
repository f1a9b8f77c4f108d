#include "cli/CliRun.h"

#include "catalogue/CatalogueLoader.h"
#include "cli/CommandLine.h"
#include "generator/GenerateGCode.h"
#include "settings/FileLocations.h"
#include "settings/SettingsStore.h"
#include "text/FileRead.h"
#include "text/FileWrite.h"
#include "text/LenientStrToFloat.h"
#include "text/TextLines.h"
#include "toolpath/CheckReport.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace tapergcode {

namespace {

constexpr int ExitDone = 0;
constexpr int ExitGenerationStopped = 1;
constexpr int ExitBadInput = 2;
constexpr int ExitHazard = 3;

constexpr const char* CommandName = "taper-gcode-cli: ";

// Prints the summary and the findings; returns whether any is a hazard.
bool ReportCheck(const ToolpathCheck& check, double rapidRate, std::ostream& err)
{
    if (!check.Stock) {
        err << CommandName << "no part to check against: " << check.StockError.value_or("") << "\n";
    }
    for (const std::string& line : SummaryLines(check.Summary, rapidRate)) {
        err << line << "\n";
    }
    for (const Finding& finding : check.Cutting.Findings) {
        err << FindingText(finding) << "\n";
    }
    if (check.Stock && check.Cutting.Findings.empty()) {
        err << CleanCheckText << "\n";
    }
    return check.HasHazard();
}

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

    const FileLocations files =
        LocateFiles(programFolder, UserConfigFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")));
    const CatalogueLoadResult catalogue = LoadCatalogueFile(options.CataloguePath.value_or(files.Catalogue.string()));
    if (catalogue.Error) {
        err << CommandName << *catalogue.Error << "\n";
        return ExitBadInput;
    }
    if (catalogue.Warning) {
        err << CommandName << "warning: " << *catalogue.Warning << "\n";
    }
    SettingsLoadResult settings = LoadSettingsFile(options.SettingsPath.value_or(files.Settings.string()));
    if (settings.Error) {
        err << CommandName << *settings.Error << "\n";
        return ExitBadInput;
    }

    ProgramInputs& inputs = settings.Inputs;
    inputs.DecimalSeparator = options.DecimalSeparator.value_or(localeDecimalSeparator);
    inputs.TaperSize = SelectableTaperIndex(inputs.TaperSize, catalogue.Tapers.Count());
    if (options.Controller) {
        inputs.Machine.Dialect = *ControllerFromName(*options.Controller);
    }
    if (options.OneAxisRapids) {
        inputs.Machine.OneAxisRapids = options.OneAxisRapids;
    }
    const double rapidRate = LenientStrToFloat(options.RapidRate.value_or(settings.Toolpath.RapidRate),
                                               DefaultRapidRate, inputs.DecimalSeparator);
    if (!(rapidRate > 0)) {
        err << CommandName << "the rapid rate must be more than 0\n";
        return ExitBadInput;
    }

    if (options.ProgramPath) {
        const FileReadResult file = ReadWholeFile(*options.ProgramPath);
        if (file.Status != FileReadResult::Outcome::Read) {
            err << CommandName << "Cannot read the program \"" << *options.ProgramPath << "\": "
                << (file.Status == FileReadResult::Outcome::Missing ? "No such file or directory" : file.Reason)
                << "\n";
            return ExitBadInput;
        }
        const ToolpathCheck check = CheckProgramText(file.Bytes, inputs, catalogue.Tapers, rapidRate);
        return ReportCheck(check, rapidRate, err) ? ExitHazard : ExitDone;
    }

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
        errno = 0;
        out.flush();
        // A program that did not reach its reader (a full disk, /dev/full)
        // is a failure, never a success.
        if (!out) {
            err << CommandName
                << "Cannot write the program to standard output: " << std::strerror(errno != 0 ? errno : EIO) << "\n";
            return ExitBadInput;
        }
    }
    for (const std::string& warning : program.Warnings) {
        err << CommandName << "warning: " << warning << "\n";
    }
    if (program.Error) {
        err << CommandName << *program.Error << "\n";
    }
    bool hazard = false;
    if (options.Check) {
        const ToolpathCheck check = CheckProgramText(JoinTextLines(program.Lines), inputs, catalogue.Tapers, rapidRate);
        hazard = ReportCheck(check, rapidRate, err);
    }
    if (hazard) {
        return ExitHazard;
    }
    return program.Error ? ExitGenerationStopped : ExitDone;
}

} // namespace tapergcode
