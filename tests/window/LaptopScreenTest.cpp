// The window on the screens shop-floor laptops have. Run once per screen
// (tests/CMakeLists.txt gives the offscreen platform a screen of that size
// and names it in TAPER_TEST_SCREEN); on any other run the cases skip.
#include "WindowFixture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <Qsci/qsciscintilla.h>

#include <cstdlib>
#include <set>

namespace tapergcode {

namespace {

class LaptopScreenTest : public WindowTest {
protected:
    void SetUp() override
    {
        const char* screen = std::getenv("TAPER_TEST_SCREEN");
        if (screen == nullptr) {
            GTEST_SKIP() << "run on a screen of a laptop's size only";
        }
        Screen = screen;
    }

    // Whole lines of the program the area shows.
    int ProgramLines()
    {
        auto* memo = Find<QsciScintilla>("Memo1");
        const int line = memo->textHeight(0);
        return line > 0 ? memo->viewport()->height() / line : 0;
    }

    void ExpectOnScreenWithProgramLines(int least)
    {
        QApplication::processEvents();
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(area.contains(Form->frameGeometry()))
            << Screen << ": window " << Form->frameGeometry().width() << "x" << Form->frameGeometry().height();
        const QRect status(Form->statusBar()->mapToGlobal(QPoint(0, 0)), Form->statusBar()->size());
        EXPECT_TRUE(area.contains(status)) << Screen << ": the status line is on screen";
        EXPECT_GE(ProgramLines(), least) << Screen;
    }

    std::string Screen;
};

TEST_F(LaptopScreenTest, TheWindowAndTheProgramFitTheScreen)
{
    const int least = QGuiApplication::primaryScreen()->size().height() < 700 ? 8 : 20;
    Open();
    ExpectOnScreenWithProgramLines(least);
    Close();

    // Every group ticked: the frame, a socket, a nose radius.
    Folder.Write("Data.ini", "[Quillbrook]\nTaperSize=0\nStartpointX=30\n[Program]\nFrame=1\n[Job]\nKind=Internal\n"
                             "[Tool]\nNoseRadius=0.4\n");
    Open();
    ExpectOnScreenWithProgramLines(least);
}

// Tab runs through every input, and the scrolling inputs bring each into
// view as it takes the focus.
TEST_F(LaptopScreenTest, EveryInputIsReachedByTabAndShown)
{
    Folder.Write("Data.ini", "[Program]\nFrame=1\n[Job]\nKind=Internal\n");
    Open();
    auto* area = Find<QScrollArea>("InputsArea");
    QApplication::setActiveWindow(Form.get());
    QWidget* first = Find<QWidget>("NumberLines");
    first->setFocus(Qt::TabFocusReason);
    std::set<QString> reached;
    for (int i = 0; i < 120 && Form->focusWidget() != Find<QWidget>("Memo1"); ++i) {
        QWidget* focus = Form->focusWidget();
        ASSERT_NE(focus, nullptr);
        if (area->widget()->isAncestorOf(focus)) {
            const QRect shown = area->viewport()->rect();
            const QRect at(focus->mapTo(area->viewport(), QPoint(0, 0)), focus->size());
            EXPECT_TRUE(shown.intersects(at)) << focus->objectName().toStdString() << " is scrolled into view";
            reached.insert(focus->objectName());
        }
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    for (const char* name : {"StartpointX", "FinishDOC", "Controller", "NoseRadius", "FrameEndZ", "PilotDiameter",
                             "WallClearance", "Footer"}) {
        EXPECT_TRUE(reached.count(name)) << name;
    }
}

// Maximised and restored, the toolpath panel comes back to its width.
TEST_F(LaptopScreenTest, ThePanelKeepsItsWidthAcrossMaximiseAndRestore)
{
    Open();
    auto* panel = Find<QWidget>("ToolpathDock");
    QApplication::processEvents();
    const int before = panel->width();
    Form->showMaximized();
    QTest::qWait(50);
    Form->showNormal();
    QTest::qWait(50);
    EXPECT_EQ(panel->width(), before);
}

} // namespace

} // namespace tapergcode
