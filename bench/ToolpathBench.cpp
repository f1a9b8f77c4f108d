// The toolpath view's cost against the cost it rides on: reading a program
// back, simulating the cut and painting the view must stay well under what
// showing the same text in the program area costs, so the window feels as
// quick with the view as without it. Both are measured in one run and their
// ratio printed at the end.
#include "catalogue/TaperCatalogue.h"
#include "generator/GenerateGCode.h"
#include "text/TextLines.h"
#include "toolpath/ToolpathCheck.h"
#include "ui/ToolpathView.h"

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <map>

using namespace tapergcode;

namespace {

struct Program {
    ProgramInputs Inputs;
    std::string Text;
};

// About 30,000 lines: a 3450 mm bar turned to the built-in Morse 3 taper.
Program ThirtyThousandLines()
{
    Program program;
    program.Inputs.StartpointX = "3450";
    return program;
}

// The largest program the pass caps allow: every cycle near its 10,000-pass cap.
Program LargestProgram()
{
    Program program;
    program.Inputs.StartpointX = "5006";
    program.Inputs.FaceZ = "-4999.5";
    program.Inputs.Cylinder = true;
    return program;
}

const TaperCatalogue& Tapers()
{
    static const TaperCatalogue tapers = TaperCatalogue::WithBuiltInEntry();
    return tapers;
}

Program& Cached(Program (*make)())
{
    static std::map<Program (*)(), Program> programs;
    auto found = programs.find(make);
    if (found == programs.end()) {
        Program program = make();
        program.Text = JoinTextLines(GenerateGCode(program.Inputs, Tapers()).Lines);
        found = programs.emplace(make, std::move(program)).first;
    }
    return found->second;
}

// What the window adds for the view: read, simulate, paint.
void ReadSimulatePaint(benchmark::State& state, Program (*make)())
{
    const Program& program = Cached(make);
    ToolpathView view;
    view.resize(420, 520);
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        auto check = std::make_shared<const ToolpathCheck>(CheckProgramText(program.Text, program.Inputs, Tapers()));
        view.ShowCheck(std::move(check));
        view.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["lines"] = static_cast<double>(std::count(program.Text.begin(), program.Text.end(), '\n') + 1);
}

// The floor: the same text shown in a program area and painted.
void ShowText(benchmark::State& state, Program (*make)())
{
    const QString text = QString::fromStdString(Cached(make).Text);
    QPlainTextEdit memo;
    memo.setLineWrapMode(QPlainTextEdit::NoWrap);
    memo.resize(660, 230);
    QImage image(memo.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        memo.setPlainText(text);
        memo.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

BENCHMARK_CAPTURE(ReadSimulatePaint, ThirtyThousandLines, ThirtyThousandLines)
    ->Name("View/ThirtyThousandLines")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShowText, ThirtyThousandLines, ThirtyThousandLines)
    ->Name("Text/ThirtyThousandLines")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadSimulatePaint, LargestProgram, LargestProgram)
    ->Name("View/LargestProgram")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShowText, LargestProgram, LargestProgram)->Name("Text/LargestProgram")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter({{"View/ThirtyThousandLines", "Text/ThirtyThousandLines",
                             " x showing the text, read + simulate + paint at 30,000 lines (budget 0.25)"},
                            {"View/LargestProgram", "Text/LargestProgram",
                             " x showing the text, read + simulate + paint, largest program (budget 0.25)"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return 0;
}
