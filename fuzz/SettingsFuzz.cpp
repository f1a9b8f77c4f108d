// Any Data.ini gives inputs, the inputs a program, and the program reads
// back and checks against its bar and part: never a crash, never a hang.
#include "catalogue/TaperCatalogue.h"
#include "generator/GenerateGCode.h"
#include "settings/SettingsStore.h"
#include "text/TextLines.h"
#include "toolpath/ToolpathCheck.h"

#include <cstdint>

using namespace tapergcode;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ProgramInputs inputs = ReadSettingsText(std::string_view(reinterpret_cast<const char*>(data), size));
    const TaperCatalogue tapers = TaperCatalogue::WithBuiltInEntry();
    const GenerationResult program = GenerateGCode(inputs, tapers);
    const ToolpathCheck check = CheckProgramText(JoinTextLines(program.Lines), inputs, tapers);
    return check.Program.Moves.size() > program.Lines.size() * 2 ? -1 : 0;
}
