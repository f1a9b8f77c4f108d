#include "ui/Taper.h"

#include <QApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// One regeneration as the operator feels it: generation plus showing the
// text in the window, for the default program and for about 5,000 passes.
void Regenerate(benchmark::State& state, const char* startpointX)
{
    const auto folder = std::filesystem::temp_directory_path() / "taper-window-bench";
    std::filesystem::create_directories(folder);
    TaperFormOptions options;
    options.CataloguePath = QString::fromStdString((folder / "none.csv").string());
    options.SettingsPath = QString::fromStdString((folder / "Data.ini").string());
    options.ReportError = [](const QString&) {};
    TTaperForm form(options);
    form.findChild<QLineEdit*>("StartpointX")->setText(startpointX);
    
    for (auto _ : state) {
        form.GenerateGCode();
    }
    std::filesystem::remove_all(folder);
}

void DefaultProgramInWindow(benchmark::State& state) { Regenerate(state, "30"); }
void FiveThousandPassesInWindow(benchmark::State& state) { Regenerate(state, "3450"); }

} // namespace

BENCHMARK(DefaultProgramInWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(FiveThousandPassesInWindow)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
