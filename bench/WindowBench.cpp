// A keystroke as the operator feels it, against the floors it rides on: the
// same text shown in a plain text area and painted (the old program area),
// and shown in a bare editor widget and painted (the new one's floor). For
// each program size it reports the time from a key to the new text painted,
// and how long the GUI thread was busy with a key in a field, a hand edit
// (the key and its check's start once typing pauses) and a key in the rapid
// rate, each as a ratio to the floors measured in the same run. Writing the
// program is part of every key; the generator's own time is given beside,
// and the key less it, which is what showing the text costs.
#include "catalogue/TaperCatalogue.h"
#include "generator/GenerateGCode.h"
#include "ui/ProgramEditor.h"
#include "ui/Taper.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

using namespace tapergcode;

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Timed(const std::function<void()>& work)
{
    const auto start = Clock::now();
    work();
    return Milliseconds(Clock::now() - start);
}

struct Size {
    const char* Name;
    const char* StartpointX; // the typed key toggles its last digit
    const char* FaceZ;
    bool Cylinder;
};

constexpr Size Sizes[] = {
    {"default", "30", "-1.0", false},
    {"1,000 lines", "120", "-1.0", false},
    {"30,000 lines", "3450", "-1.0", false},
    {"largest", "5006", "-4999.5", true},
};

void Measure(const Size& size, int rounds)
{
    // A fresh folder each time: the window saves its inputs when it closes,
    // and the next size must not start from them.
    const auto folder = std::filesystem::temp_directory_path() / "taper-window-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    TaperFormOptions options;
    options.CataloguePath = QString::fromStdString((folder / "none.csv").string());
    options.SettingsPath = QString::fromStdString((folder / "Data.ini").string());
    options.ReportError = [](const QString&) {};
    TTaperForm form(options);
    form.resize(1100, 800);
    form.show();
    auto* startpoint = form.findChild<QLineEdit*>("StartpointX");
    auto* rapidRate = form.findChild<QLineEdit*>("RapidRate");
    auto* memo = form.findChild<ProgramEditor*>("Memo1");
    form.findChild<QLineEdit*>("FaceZ")->setText(size.FaceZ);
    form.findChild<QCheckBox*>("Cylinder")->setChecked(size.Cylinder);
    startpoint->setText(size.StartpointX);
    const auto settle = [&] {
        // The check aside, done before the next measure so that it takes no
        // core from it.
        while (form.CheckPending()) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        QApplication::processEvents();
    };
    settle();

    QPlainTextEdit plain;
    plain.setLineWrapMode(QPlainTextEdit::NoWrap);
    plain.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    plain.resize(memo->size());
    plain.show();
    QsciScintilla bare;
    bare.setUtf8(true);
    bare.setWrapMode(QsciScintilla::WrapNone);
    bare.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    bare.resize(memo->size());
    bare.show();

    std::vector<double> painted, keyBusy, handEditBusy, rapidBusy, oldFloor, newFloor, generation;
    int lines = 0;
    for (int round = 0; round < rounds; ++round) {
        // The key: the start point's last digit, typed over.
        startpoint->setFocus();
        startpoint->end(false);
        QTest::keyClick(startpoint, Qt::Key_Backspace);
        settle();
        const QString digit = QString(QChar(u'0' + (round % 2 ? 1 : 2)));
        const auto keyAt = Clock::now();
        QTest::keyClicks(startpoint, digit);
        keyBusy.push_back(Milliseconds(Clock::now() - keyAt));
        memo->repaint();
        painted.push_back(Milliseconds(Clock::now() - keyAt));
        settle();

        // A hand edit: a character typed into the program, then its check
        // started as the pause after typing starts it.
        memo->setFocus();
        memo->setCursorPosition(0, 0);
        handEditBusy.push_back(Timed([&] {
            QTest::keyClicks(memo, " ");
            form.CheckShownProgram();
        }));
        settle();
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
        settle();

        // A key in the rapid rate: the program shown is checked again.
        rapidRate->setFocus();
        rapidRate->end(false);
        rapidBusy.push_back(Timed([&] { QTest::keyClicks(rapidRate, round % 2 ? "0" : "1"); }));
        settle();
        QTest::keyClick(rapidRate, Qt::Key_Backspace);
        settle();

        // The floors: the same text into a plain text area and into a bare
        // editor, each painted.
        const QString text = QString::fromStdString(memo->Program());
        lines = memo->lines();
        oldFloor.push_back(Timed([&] {
            plain.setPlainText(text);
            plain.repaint();
        }));
        newFloor.push_back(Timed([&] {
            bare.setText(text);
            bare.repaint();
        }));
        const ProgramInputs inputs = form.ReadInputs();
        const TaperCatalogue tapers = TaperCatalogue::WithBuiltInEntry();
        generation.push_back(Timed([&] {
            std::size_t bytes = 0;
            (void)GenerateGCode(inputs, tapers, [&](std::string_view line) { bytes += line.size() + 1; });
        }));
    }
    const double oldMs = Median(oldFloor);
    const double newMs = Median(newFloor);
    std::printf("%s (%d lines): old floor %.2f ms, new floor %.2f ms (%.3f x old)\n", size.Name, lines, oldMs, newMs,
                newMs / oldMs);
    const auto report = [&](const char* what, double ms) {
        std::printf("  %-26s %8.2f ms = %6.3f x old floor = %6.2f x new floor\n", what, ms, ms / oldMs, ms / newMs);
    };
    report("key to painted text", Median(painted));
    report("  of it writing the program", Median(generation));
    report("  of it showing the text", Median(painted) - Median(generation));
    report("GUI busy: key in a field", Median(keyBusy));
    report("GUI busy: hand edit", Median(handEditBusy));
    report("GUI busy: rapid rate key", Median(rapidBusy));
    std::filesystem::remove_all(folder);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 9;
    for (const Size& size : Sizes) {
        Measure(size, rounds);
    }
    return 0;
}
