#include "catalogue/TaperCatalogue.h"
#include "generator/GenerateGCode.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <iostream>
#include <map>

using namespace tapergcode;

namespace {

// Generation is rerun on every keystroke, so its time is what the operator
// feels; lines per second is reported to compare programs of any length.
std::size_t RunGeneration(benchmark::State& state, const ProgramInputs& inputs)
{
    const TaperCatalogue tapers = TaperCatalogue::WithBuiltInEntry();
    std::size_t lines = 0;
    for (auto _ : state) {
        const GenerationResult result = GenerateGCode(inputs, tapers);
        benchmark::DoNotOptimize(result.Lines.data());
        lines = result.Lines.size();
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["lines_per_second"] = benchmark::Counter(
        static_cast<double>(lines) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    return lines;
}

void DefaultProgram(benchmark::State& state)
{
    RunGeneration(state, ProgramInputs{});
}

// A bar of 3450 mm turned down to the taper in 0.5 mm-deep passes: about
// 5,000 roughing passes, the size of a program a very fine depth of cut gives.
ProgramInputs FiveThousandPasses()
{
    ProgramInputs inputs;
    inputs.StartpointX = "3450";
    inputs.Faced = true;
    return inputs;
}

void FiveThousandPassProgram(benchmark::State& state)
{
    RunGeneration(state, FiveThousandPasses());
}

// The floor: the same number of move lines written by the plainest writer
// there is, std::to_chars with four decimals into one string a line.
void ToCharsWriterFloor(benchmark::State& state)
{
    const std::size_t count = GenerateGCode(FiveThousandPasses(), TaperCatalogue::WithBuiltInEntry()).Lines.size();
    for (auto _ : state) {
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < count; ++i) {
            char text[64] = "G01 X";
            char* at = std::to_chars(text + 5, text + 30, 3450.0 - 0.6901 * static_cast<double>(i % 5000),
                                     std::chars_format::fixed, 4)
                           .ptr;
            *at++ = ' ';
            *at++ = 'Z';
            at = std::to_chars(at, text + 64, -0.0139 * static_cast<double>(i % 5000), std::chars_format::fixed, 4).ptr;
            lines.emplace_back(text, at);
        }
        benchmark::DoNotOptimize(lines.data());
    }
    state.counters["lines_per_second"] = benchmark::Counter(
        static_cast<double>(count) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(DefaultProgram);
BENCHMARK(FiveThousandPassProgram)->Unit(benchmark::kMillisecond);
BENCHMARK(ToCharsWriterFloor)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter({{"FiveThousandPassProgram", "ToCharsWriterFloor", " x the to_chars writer (target 1.3)"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return 0;
}
