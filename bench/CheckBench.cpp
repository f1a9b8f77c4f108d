// The check's cost as programs grow. A stair of N plunges and N long feeds
// over it (the shape that once made every feed walk every piece of the
// stock) is checked at sizes doubling, each against the generator's own
// largest program per byte of text: the time per byte must stay flat as N
// doubles, and within 5x the largest program's.
#include "catalogue/TaperCatalogue.h"
#include "generator/GenerateGCode.h"
#include "generator/NumberFormat.h"
#include "text/TextLines.h"
#include "toolpath/ToolpathCheck.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

using namespace tapergcode;

namespace {

// Seconds of one check, the median of a few. A check under a millisecond
// is timed over as many runs as take 20 ms, so that the clock's grain and
// one late wake-up do not make its figure.
double MedianSeconds(const std::string& text, const ProgramInputs& inputs, const TaperCatalogue& tapers)
{
    constexpr double LeastSample = 0.02;
    std::vector<double> runs;
    for (int i = 0; i < 7; ++i) {
        int count = 0;
        double seconds = 0;
        const auto start = std::chrono::steady_clock::now();
        do {
            const ToolpathCheck check = CheckProgramText(text, inputs, tapers);
            if (check.Program.Moves.empty()) {
                std::puts("no moves read");
            }
            ++count;
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        } while (seconds < LeastSample);
        runs.push_back(seconds / count);
    }
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

// Faces from the chuck outward, each a little lower, then long feeds above
// them all, back and forth: every feed passes over every step.
std::string Stair(int steps)
{
    std::string text = "G90 G21 G7 G94\nG0 X31 Z1\nF100\n";
    for (int i = 0; i < steps; ++i) {
        const double z = -80 + i * (79.0 / steps);
        const double r = 14.99 - i * (5.0 / steps);
        text += "G0 X31 Z" + FormatNumber(z, NumberPattern::Coordinate) + "\nG1 X" +
                FormatNumber(2 * r, NumberPattern::Coordinate) + "\nG0 X31\n";
    }
    for (int i = 0; i < steps; ++i) {
        text += i % 2 == 0 ? "G1 X30.5 Z0\n" : "G1 X30.5 Z-80\n";
    }
    return text + "M30\n";
}

} // namespace

int main()
{
    const TaperCatalogue tapers = TaperCatalogue::WithBuiltInEntry();
    ProgramInputs largest;
    largest.StartpointX = "5006";
    largest.FaceZ = "-4999.5";
    largest.Cylinder = true;
    const std::string largestText = JoinTextLines(GenerateGCode(largest, tapers).Lines);
    const double floorPerByte = MedianSeconds(largestText, largest, tapers) / static_cast<double>(largestText.size());
    std::printf("largest program: %zu bytes, %.4f s/MB\n", largestText.size(), floorPerByte * 1e6);

    // A round nose sweeps a band of chords instead of a point's one line:
    // what that costs on an ordinary program and on the largest one.
    for (const bool large : {false, true}) {
        ProgramInputs job = large ? largest : ProgramInputs{};
        if (!large) {
            job.StartpointX = "30";
            job.Cylinder = true;
        }
        job.Tool.NoseRadius = "0.4";
        job.Tool.Compensation = NoseCompensation::InPath;
        const std::string text = JoinTextLines(GenerateGCode(job, tapers).Lines);
        ProgramInputs point = job;
        point.Tool.NoseRadius.clear(); // read as 0: a sharp point
        const double sharp = MedianSeconds(text, point, tapers);
        const double round = MedianSeconds(text, job, tapers);
        std::printf("%s program, nose 0.4 mm: %zu bytes, check %.4f s, %.2fx the point's %.4f s\n",
                    large ? "largest" : "Morse 3", text.size(), round, round / sharp, sharp);
    }

    // A socket is run seen from outside (its moves copied mirrored) with
    // its boring bar's far side followed: its time per byte against the
    // same taper's shank, on a Morse 3 and on a cone wide enough for
    // thousands of passes.
    const TaperCatalogue wide({taper{5000, 20, 4980, "Wide cone"}});
    for (const bool large : {false, true}) {
        const TaperCatalogue& catalogue = large ? wide : tapers;
        // Appended, not assigned: GCC 12 at -O3 warns falsely (-Wrestrict)
        // on assigning a short literal here.
        ProgramInputs shank;
        shank.Faced = true;
        shank.StartpointX.clear();
        shank.StartpointX.append(large ? "5006" : "40");
        shank.RoughingDOC.clear();
        shank.RoughingDOC.append("1");
        ProgramInputs socket = shank;
        socket.Job.Kind = JobKind::Internal;
        socket.Job.BarReach.append("00"); // 10000: deeper than either cone
        const std::string shankText = JoinTextLines(GenerateGCode(shank, catalogue).Lines);
        const std::string socketText = JoinTextLines(GenerateGCode(socket, catalogue).Lines);
        const double shankPerByte = MedianSeconds(shankText, shank, catalogue) / static_cast<double>(shankText.size());
        const double socketPerByte =
            MedianSeconds(socketText, socket, catalogue) / static_cast<double>(socketText.size());
        std::printf("%s socket: %zu bytes, %.4f s/MB, %.2fx its shank's %.4f s/MB\n", large ? "wide" : "Morse 3",
                    socketText.size(), socketPerByte * 1e6, socketPerByte / shankPerByte, shankPerByte * 1e6);
    }

    ProgramInputs bar;
    bar.Faced = true;
    bar.StartpointX = "30";
    double previous = 0;
    for (const int steps : {2500, 5000, 10000, 20000, 40000}) {
        const std::string text = Stair(steps);
        const double seconds = MedianSeconds(text, bar, tapers);
        const double perByte = seconds / static_cast<double>(text.size());
        std::printf("stair of %d + %d: %zu bytes, %.4f s, %.2fx the largest program's time per byte", steps, steps,
                    text.size(), seconds, perByte / floorPerByte);
        if (previous > 0) {
            std::printf(", %.2fx the time of half the size", seconds / previous);
        }
        std::printf("\n");
        previous = seconds;
    }
    return 0;
}
