// Any program text reads and runs over the bar of the worked example, as a
// shank or (when its first character is odd) bored as a socket: never a
// crash, never a hang, cost linear in the text.
#include "catalogue/TaperCatalogue.h"
#include "toolpath/ToolpathCheck.h"

#include <cstdint>

using namespace tapergcode;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ProgramInputs inputs;
    inputs.Faced = true;
    inputs.StartpointX = "30";
    if (size > 0 && (data[0] & 1) != 0) {
        inputs.Job.Kind = JobKind::Internal; // a 16 mm pilot hole, a 12 mm bar
    }
    const TaperCatalogue tapers({taper{80, 20, 24, "Worked example"}});
    const ToolpathCheck check =
        CheckProgramText(std::string_view(reinterpret_cast<const char*>(data), size), inputs, tapers);
    return check.Program.LineCount > size + 1 ? -1 : 0;
}
