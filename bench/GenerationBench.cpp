#include "catalogue/TaperCatalogue.h"
#include "generator/GenerateGCode.h"

#include <benchmark/benchmark.h>

namespace {

// Generation is rerun on every keystroke, so its time is what the operator
// feels; lines per second is reported to compare programs of any length.
void RunGeneration(benchmark::State& state, const ProgramInputs& inputs)
{
    const TaperCatalogue tapers = TaperCatalogue::WithBuiltInEntry();
    std::size_t lines = 0;
    for (auto _ : state) {
        const GenerationResult result = GenerateGCode(inputs, tapers);
        benchmark::DoNotOptimize(result.Lines.data());
        lines += result.Lines.size();
    }
    state.counters["lines"] = benchmark::Counter(static_cast<double>(lines) / state.iterations());
    state.counters["lines_per_second"] = benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
}

void DefaultProgram(benchmark::State& state)
{
    RunGeneration(state, ProgramInputs{});
}

// A bar of 3450 mm turned down to the taper in 0.5 mm-deep passes: about
// 5,000 roughing passes, the size of a program a very fine depth of cut gives.
void FiveThousandPassProgram(benchmark::State& state)
{
    ProgramInputs inputs;
    inputs.StartpointX = "3450";
    inputs.Faced = true;
    RunGeneration(state, inputs);
}

} // namespace

BENCHMARK(DefaultProgram);
BENCHMARK(FiveThousandPassProgram)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
