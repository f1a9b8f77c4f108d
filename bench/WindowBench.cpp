// A keystroke as the operator feels it, against the floor it rides on: the
// same text shown in a plain text area and painted. For each program size it
// reports the time from the key to the new text painted, and how long the
// GUI thread was busy with the key itself (the rest happens aside), each as
// a ratio to the floor measured in the same run.
#include "catalogue/TaperCatalogue.h"
#include "generator/GenerateGCode.h"
#include "text/TextLines.h"
#include "ui/Taper.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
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
    auto* memo = form.findChild<QPlainTextEdit*>("Memo1");
    form.findChild<QLineEdit*>("FaceZ")->setText(size.FaceZ);
    form.findChild<QCheckBox*>("Cylinder")->setChecked(size.Cylinder);
    startpoint->setText(size.StartpointX);
    QApplication::processEvents();

    std::vector<double> busy, painted, floor;
    QPlainTextEdit plain;
    plain.setLineWrapMode(QPlainTextEdit::NoWrap);
    plain.setFont(memo->font());
    plain.resize(memo->size());
    plain.show();
    std::size_t lines = 0;
    for (int round = 0; round < rounds; ++round) {
        // The key: the start point's last digit, typed over.
        startpoint->setFocus();
        startpoint->end(false);
        QTest::keyClick(startpoint, Qt::Key_Backspace);
        const QString digit = QString(QChar(u'0' + (round % 2 ? 1 : 2)));
        const auto keyAt = Clock::now();
        QTest::keyClicks(startpoint, digit);
        busy.push_back(Milliseconds(Clock::now() - keyAt));
        // Waits as the window's own event loop does, asleep until the built
        // program arrives: a polling loop here would take a core from the
        // build it is waiting for.
        while (form.ProgramPending()) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        memo->repaint();
        painted.push_back(Milliseconds(Clock::now() - keyAt));

        // The floor: the same text into a plain text area, painted.
        const QString text = memo->toPlainText();
        lines = static_cast<std::size_t>(memo->blockCount());
        const auto floorAt = Clock::now();
        plain.setPlainText(text);
        plain.repaint();
        floor.push_back(Milliseconds(Clock::now() - floorAt));
    }
    // The key before each measured one cost a generation too; only the
    // measured key counts, and the floor is measured against its text.
    const double floorMs = Median(floor);
    std::cout << size.Name << " (" << lines << " lines): key to painted " << Median(painted)
              << " ms = " << Median(painted) / floorMs << " x floor, GUI thread busy " << Median(busy)
              << " ms = " << Median(busy) / floorMs << " x floor (floor: setPlainText + paint " << floorMs << " ms)\n";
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
