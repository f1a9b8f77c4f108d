#pragma once

#include <benchmark/benchmark.h>

#include <iostream>
#include <map>
#include <string>
#include <vector>

// The console report of a run, followed by the ratio of each measured
// benchmark to the floor it was measured against in the same run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Ratio {
        std::string Measured;
        std::string Floor;
        std::string Words; // what the ratio says, after its figure
    };

    explicit RatioReporter(std::vector<Ratio> ratios) : Ratios_(std::move(ratios)) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        // With --benchmark_repetitions the median stands for the benchmark.
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") {
                continue;
            }
            Times_[run.run_name.str()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const Ratio& ratio : Ratios_) {
            if (Times_.count(ratio.Measured) && Times_.count(ratio.Floor)) {
                std::cout << Times_[ratio.Measured] / Times_[ratio.Floor] << ratio.Words << '\n';
            }
        }
    }

private:
    std::vector<Ratio> Ratios_;
    std::map<std::string, double> Times_;
};
