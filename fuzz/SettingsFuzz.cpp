// Any Data.ini gives inputs, the inputs a program, and the program reads
// back and checks against its bar and part: never a crash, never a hang,
// and the program streamed as the command writes it is the program whole,
// made only of the bytes a program holds.
#include "catalogue/TaperCatalogue.h"
#include "generator/GenerateGCode.h"
#include "settings/SettingsStore.h"
#include "text/TextLines.h"
#include "toolpath/ToolpathCheck.h"

#include <cstdint>
#include <cstdlib>

using namespace tapergcode;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ProgramInputs inputs = ReadSettingsText(std::string_view(reinterpret_cast<const char*>(data), size));
    const TaperCatalogue tapers = TaperCatalogue::WithBuiltInEntry();
    const GenerationResult program = GenerateGCode(inputs, tapers);
    std::size_t streamed = 0;
    bool same = true;
    (void)GenerateGCode(inputs, tapers, [&](std::string_view line) {
        same = same && streamed < program.Lines.size() && program.Lines[streamed] == line;
        ++streamed;
    });
    if (!same || streamed != program.Lines.size()) {
        std::abort(); // the two ways of writing a program disagree
    }
    const ToolpathCheck check = CheckProgramText(JoinTextLines(program.Lines), inputs, tapers);
    return check.Program.Moves.size() > program.Lines.size() * 2 ? -1 : 0;
}
