#include "WindowFixture.h"
#include "generator/GenerateGCode.h"
#include "text/TextLines.h"
#include "toolpath/CheckReport.h"
#include "ui/PixelSegments.h"
#include "ui/ToolpathView.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace tapergcode {

namespace {

class ToolpathPanelTest : public WindowTest {
protected:
    ToolpathView* View() { return Find<ToolpathView>("ToolpathView"); }
    QListWidget* CheckList() { return Find<QListWidget>("CheckList"); }
    QString FirstCheckLine() { return CheckList()->count() > 0 ? CheckList()->item(0)->text() : QString(); }

    void OpenWithABar()
    {
        Folder.Write("Tapers.csv", "Small,mm,30,12,16\n");
        Folder.Write("Data.ini", "[Quillbrook]\nFaced=1\nStartpointX=20\n");
        Open();
    }
};

// A segment is drawn unless one already drawn has both ends on the same
// whole pixels, in the same direction.
TEST(PixelSegmentsTest, SkipsOnlySegmentsOnThePixelsOfOneDrawn)
{
    PixelSegments drawn;
    EXPECT_TRUE(drawn.IsNew(QLineF(10.2, 5, 200.4, 5)));
    EXPECT_FALSE(drawn.IsNew(QLineF(10.4, 4.8, 199.6, 5.3))) << "within half a pixel at both ends";
    EXPECT_TRUE(drawn.IsNew(QLineF(10.2, 6, 200.4, 6))) << "a pixel lower";
    EXPECT_TRUE(drawn.IsNew(QLineF(200.4, 5, 10.2, 5))) << "the other way: a dashed line starts at its start";
    const double far = 1e12;
    EXPECT_TRUE(drawn.IsNew(QLineF(far, 0, far, 1)));
    EXPECT_TRUE(drawn.IsNew(QLineF(far, 0, far, 1))) << "far off screen nothing is skipped";
    const double nan = std::nan("");
    EXPECT_TRUE(drawn.IsNew(QLineF(nan, 0, 1, 1)));
}

TEST_F(ToolpathPanelTest, ShownAtFirstStartAndFollowingEveryInput)
{
    Open();
    auto* dock = Find<QDockWidget>("ToolpathDock");
    EXPECT_TRUE(dock->isVisible());
    EXPECT_TRUE(Find<QAction>("ToolpathView1")->isChecked());
    ASSERT_NE(View()->Shown(), nullptr);
    EXPECT_TRUE(FirstCheckLine().startsWith("bar thinner than part"))
        << FirstCheckLine().toStdString()
        << ": the first start's bar of 0 cannot give the taper, and the check says so in red";

    Type("StartpointX", "32");
    ASSERT_TRUE(View()->Shown()->Stock);
    EXPECT_DOUBLE_EQ(View()->Shown()->Stock->BarX, 32);
    EXPECT_EQ(FirstCheckLine().toStdString(), CleanCheckText);
    EXPECT_EQ(View()->Shown()->Program.LineCount, static_cast<std::size_t>(Memo()->lines()));
}

// The view shows the bar and the part large at first sight: a retract to the
// far end of the machine does not shrink them, and they stay clear of the
// legend's band and the directions' band.
TEST_F(ToolpathPanelTest, TheBarAndThePartFillTheViewAndKeepClearOfTheLegendAndArrows)
{
    OpenWithABar();
    const auto barCorners = [&] {
        const StockAndPart& stock = *View()->Shown()->Stock;
        return QRectF(View()->ToWidget(stock.BarX, stock.ChuckZ), View()->ToWidget(0, stock.BarEndZ)).normalized();
    };
    const QRectF bar = barCorners();
    const QRectF area = View()->DrawingArea();
    EXPECT_TRUE(area.contains(bar)) << "within the drawing area";
    EXPECT_GT(area.top(), 0) << "a band for the legend";
    EXPECT_LT(area.bottom(), View()->height()) << "a band for the directions";
    EXPECT_GT(std::max(bar.width() / area.width(), bar.height() / area.height()), 0.8) << "the bar fills the view";

    Find<QPlainTextEdit>("Footer")->setPlainText("G0 X400 Z900\nM30");
    Settle();
    ASSERT_TRUE(View()->Shown()->Program.Moves.back().End.Z == 900);
    const QRectF withRetract = barCorners();
    EXPECT_NEAR(withRetract.width(), bar.width(), 1.0) << "a far retract leaves the fit alone";
}

// A wider window widens the panel too, not only the inputs; an error
// coming and going never moves the program area.
TEST_F(ToolpathPanelTest, ThePanelGrowsWithTheWindowAndNothingJumps)
{
    Open();
    QApplication::processEvents();
    auto* dock = Find<QDockWidget>("ToolpathDock");
    const int panel = dock->width();
    Form->resize(Form->width() + 200, Form->height());
    QApplication::processEvents();
    EXPECT_GE(dock->width(), panel + 80) << "the panel takes its share";
    EXPECT_LE(dock->width(), panel + 120);

    const int programTop = Memo()->mapTo(Form.get(), QPoint(0, 0)).y();
    Type("RoughingDOC", "0");
    QApplication::processEvents();
    ASSERT_FALSE(Label("ErrorLine")->isHidden());
    EXPECT_EQ(Memo()->mapTo(Form.get(), QPoint(0, 0)).y(), programTop);
    Type("RoughingDOC", "0.5");
    QApplication::processEvents();
    EXPECT_TRUE(Label("ErrorLine")->isHidden());
    EXPECT_EQ(Memo()->mapTo(Form.get(), QPoint(0, 0)).y(), programTop);
}

TEST_F(ToolpathPanelTest, CursorAndMovesAreLinkedBothWays)
{
    OpenWithABar();
    const ToolpathCheck& shown = *View()->Shown();
    const ToolMove& cut = *std::find_if(shown.Program.Moves.begin(), shown.Program.Moves.end(),
                                        [](const ToolMove& move) { return move.Kind == MoveKind::Feed; });

    // The editor says where its caret went once it has drawn it.
    CursorToLine(static_cast<int>(cut.Line));
    EXPECT_TRUE(QTest::qWaitFor([&] { return View()->HighlightedLine() == static_cast<int>(cut.Line); }, 2000));

    CursorToLine(0);
    ASSERT_NE(CursorLine(), static_cast<int>(cut.Line));
    const QPointF middle = (View()->ToWidget(cut.Start.X, cut.Start.Z) + View()->ToWidget(cut.End.X, cut.End.Z)) / 2;
    QTest::mouseClick(View(), Qt::LeftButton, {}, middle.toPoint());
    EXPECT_EQ(CursorLine(), static_cast<int>(cut.Line)) << "a click on a move puts the cursor on its line";
    EXPECT_EQ(View()->HighlightedLine(), static_cast<int>(cut.Line));
}

// The view keeps a picture of the program and draws the highlight over it:
// what it shows is what a view drawing everything afresh shows, as the
// highlight moves and when another program comes.
TEST_F(ToolpathPanelTest, TheKeptPictureShowsWhatAFreshDrawingShows)
{
    OpenWithABar();
    const auto fresh = [&](int line) {
        ToolpathView view;
        view.setFont(View()->font());
        view.setPalette(View()->palette());
        view.resize(View()->size());
        view.ShowCheck(std::shared_ptr<const ToolpathCheck>(View()->Shown(), [](const ToolpathCheck*) {}));
        view.SetHighlightedLine(line);
        return view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const auto shown = [&] { return View()->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    const auto& moves = View()->Shown()->Program.Moves;
    const int first = static_cast<int>(moves.front().Line);
    const int last = static_cast<int>(moves.back().Line);
    View()->SetHighlightedLine(first);
    const QImage atFirst = shown();
    EXPECT_EQ(atFirst, fresh(first));
    View()->SetHighlightedLine(last);
    EXPECT_EQ(shown(), fresh(last));
    EXPECT_NE(shown(), atFirst) << "the highlight moved";

    Type("StartpointX", "24");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Form->CheckPending(); }, 5000));
    const int highlighted = View()->HighlightedLine();
    EXPECT_EQ(shown(), fresh(highlighted)) << "another program, another picture";
}

TEST_F(ToolpathPanelTest, HandEditsAreCheckedAfterAPause)
{
    OpenWithABar();
    EXPECT_EQ(FirstCheckLine().toStdString(), CleanCheckText);

    // A rapid plunged into the bar, typed in by hand.
    CursorToLine(1);
    QTest::keyClicks(Memo(), "G00 X10 Z-10");
    QTest::keyClick(Memo(), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return FirstCheckLine().startsWith("line 2: rapid through stock"); }, 2000))
        << FirstCheckLine().toStdString();

    CursorToEnd();
    QTest::mouseClick(CheckList()->viewport(), Qt::LeftButton, {},
                      CheckList()->visualItemRect(CheckList()->item(0)).center());
    EXPECT_EQ(CursorLine(), 1) << "a click on a finding selects its line";
    EXPECT_EQ(Memo()->selectedText(), "G00 X10 Z-10");

    Type("StartpointX", "21");
    EXPECT_EQ(FirstCheckLine().toStdString(), CleanCheckText) << "an input change writes and checks anew";
}

// The check's findings are marked beside their lines; a click on a marker
// does what a click on the finding does: the finding is selected in the
// list, its line in the program and its move in the view.
TEST_F(ToolpathPanelTest, FindingsAreMarkedInTheMarginAndAClickOnOneSelectsIt)
{
    OpenWithABar();
    CursorToLine(1);
    QTest::keyClicks(Memo(), "G00 X10 Z-10");
    QTest::keyClick(Memo(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return FirstCheckLine().startsWith("line 2: rapid through stock"); }, 2000));
    EXPECT_EQ(Memo()->markersAtLine(1) & (1 << ProgramEditor::HazardMarker), 1 << ProgramEditor::HazardMarker);
    EXPECT_EQ(Memo()->markersAtLine(0), 0);

    CursorToLine(4);
    Memo()->setFirstVisibleLine(0);
    CheckList()->setCurrentRow(-1);
    const long position = Memo()->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, 1UL);
    const int y = static_cast<int>(Memo()->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, position)) +
                  Memo()->textHeight(1) / 2;
    const int x =
        Memo()->marginWidth(ProgramEditor::LineNumberMargin) + Memo()->marginWidth(ProgramEditor::MarkerMargin) / 2;
    QTest::mouseClick(Memo()->viewport(), Qt::LeftButton, {}, QPoint(x, y));
    EXPECT_EQ(CheckList()->currentRow(), 0);
    EXPECT_EQ(CursorLine(), 1);
    EXPECT_EQ(Memo()->selectedText(), "G00 X10 Z-10");
    EXPECT_EQ(View()->HighlightedLine(), 1);

    // An edit clears the markers of the text that was checked.
    QTest::keyClick(Memo(), Qt::Key_End);
    QTest::keyClicks(Memo(), " ");
    EXPECT_EQ(Memo()->markersAtLine(1), 0);
}

// A hand edit the check cannot follow, or one that drives the tool through
// the bar in a way the generator never writes, is never shown clean: the
// list says where it stopped and why, in its own colour, and so does the
// status bar.
TEST_F(ToolpathPanelTest, WhatTheCheckCannotFollowIsSaidNeverClean)
{
    OpenWithABar();
    const auto typeAtEnd = [&](const char* text) {
        CursorToEnd();
        QTest::keyClick(Memo(), Qt::Key_Return);
        QTest::keyClicks(Memo(), text);
    };
    typeAtEnd("G71 P1 Q2");
    const int line = Memo()->lines();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FirstCheckLine().contains("not checked from here"); }, 2000))
        << FirstCheckLine().toStdString();
    EXPECT_TRUE(FirstCheckLine().startsWith(QString("line %1: not checked from here: G71: ").arg(line)))
        << FirstCheckLine().toStdString();
    EXPECT_NE(CheckList()->item(0)->foreground().color(), CheckList()->palette().color(QPalette::Text));
    for (int i = 0; i < CheckList()->count(); ++i) {
        EXPECT_NE(CheckList()->item(i)->text().toStdString(), CleanCheckText);
    }
    EXPECT_TRUE(Label("WarningLine")->text().contains("could not follow this program"))
        << Label("WarningLine")->text().toStdString();

    // An incremental rapid through the part: understood, and a hazard.
    Memo()->selectAll();
    QTest::keyClick(Memo(), Qt::Key_Delete);
    for (const char* text : {"G0 X21 Z1", "G91", "G0 X-21 Z-10", "G90", "M30"}) {
        QTest::keyClicks(Memo(), text);
        QTest::keyClick(Memo(), Qt::Key_Return);
    }
    const auto listed = [&](const QString& start) {
        for (int i = 0; i < CheckList()->count(); ++i) {
            if (CheckList()->item(i)->text().startsWith(start)) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return listed("line 3: rapid through stock"); }, 2000))
        << FirstCheckLine().toStdString();
}

// A depth typed with both decimal signs is read otherwise than it shows:
// the check and the status bar say so, not only the field's tint.
TEST_F(ToolpathPanelTest, InputsReadOtherwiseThanTheyShowAreWarnings)
{
    OpenWithABar();
    Type("RoughingDOC", "1,0.5");
    // The region's sign is read, the other dropped.
    const QString expected = "Roughing Depth Of Cut: '" + Find<QLineEdit>("RoughingDOC")->text() + "' is ";
    EXPECT_TRUE(Label("WarningLine")->text().contains(expected)) << Label("WarningLine")->text().toStdString();
    bool listed = false;
    for (int i = 0; i < CheckList()->count(); ++i) {
        listed = listed || CheckList()->item(i)->text().startsWith(expected);
    }
    EXPECT_TRUE(listed);
}

// A long program's text is shown at once and its check follows from aside;
// a newer program, long or short, takes the place of a check still
// running: the text and the check shown are always those of the newest
// inputs, and no older check arrives after them.
TEST_F(ToolpathPanelTest, ALongProgramsCheckGivesWayToANewerOne)
{
    Open();
    QLineEdit* startX = Edit("StartpointX");
    const auto textIsTheNewest = [&] {
        const GenerationResult expected = GenerateGCode(Form->ReadInputs(), TaperCatalogue::WithBuiltInEntry());
        return Memo()->Program() == JoinAreaLines(expected.Lines);
    };
    const auto checkShown = [&](double barX) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !Form->CheckPending(); }, 10000));
        QTest::qWait(200); // room for a stale check to arrive, were one sent
        ASSERT_TRUE(View()->Shown() && View()->Shown()->Stock);
        EXPECT_DOUBLE_EQ(View()->Shown()->Stock->BarX, barX);
        EXPECT_EQ(View()->Shown()->Program.LineCount, static_cast<std::size_t>(Memo()->lines())) << barX;
    };
    startX->setText("3450"); // about 30,000 lines, checked aside
    EXPECT_TRUE(textIsTheNewest()) << "the text is there at once";
    EXPECT_TRUE(Form->CheckPending());
    EXPECT_TRUE(FirstCheckLine().startsWith("Checking")) << "no older check stands for the new text";
    startX->setText("3460"); // replaces it while it runs
    EXPECT_TRUE(textIsTheNewest());
    checkShown(3460);
    startX->setText("3450");
    startX->setText("30"); // a short program, checked behind its text's paint
    EXPECT_TRUE(Form->CheckPending());
    Settle();
    EXPECT_FALSE(Form->CheckPending()) << "on the GUI thread, before the next key";
    EXPECT_TRUE(textIsTheNewest());
    checkShown(30);
}

// A round nose costs the check many times a point's: a program short
// enough to be checked on the GUI thread for a sharp tool is checked aside
// with a nose radius set, and its check still arrives.
TEST_F(ToolpathPanelTest, ARoundNosesCheckRunsAsideByItsCost)
{
    Open();
    QLineEdit* startX = Edit("StartpointX");
    startX->setText("60"); // about 7 KB of program
    Settle();
    ASSERT_FALSE(Form->CheckPending());
    startX->setText("61");
    EXPECT_FALSE(FirstCheckLine().startsWith("Checking")) << "a sharp tool's: behind its text's paint";
    Settle();
    Edit("NoseRadius")->setText("0.4");
    startX->setText("60");
    EXPECT_TRUE(Form->CheckPending());
    EXPECT_TRUE(FirstCheckLine().startsWith("Checking")) << "the nose's: aside, " << Memo()->Program().size();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Form->CheckPending(); }, 10000));
    ASSERT_TRUE(View()->Shown());
    EXPECT_DOUBLE_EQ(View()->Shown()->Nose.Radius, 0.4);
}

// A hand edit typed while a long program's check runs: that check, of a
// text no longer shown, never appears; the edit's own check does.
TEST_F(ToolpathPanelTest, AnEditTypedWhileALongCheckRunsIsWhatGetsChecked)
{
    Open();
    Type("StartpointX", "3450");
    ASSERT_TRUE(Form->CheckPending());
    Memo()->setFocus();
    CursorToLine(1);
    QTest::keyClicks(Memo(), "G00 X10 Z-10");
    QTest::keyClick(Memo(), Qt::Key_Return);
    const int lines = Memo()->lines();
    for (int i = 0; i < 500 && (Form->CheckPending() || !View()->Shown()); ++i) {
        if (const ToolpathCheck* shown = View()->Shown()) {
            ASSERT_EQ(shown->Program.LineCount, static_cast<std::size_t>(lines)) << "a check of the old text";
        }
        QTest::qWait(20);
    }
    ASSERT_NE(View()->Shown(), nullptr);
    EXPECT_EQ(View()->Shown()->Program.LineCount, static_cast<std::size_t>(lines));
    EXPECT_TRUE(FirstCheckLine().startsWith("line 2: rapid through stock")) << FirstCheckLine().toStdString();
}

TEST_F(ToolpathPanelTest, PanelStateComesBackAtTheNextStart)
{
    Open();
    Find<QAction>("ToolpathView1")->trigger();
    Type("RapidRate", "1200");
    Check("StretchX")->click();
    EXPECT_FALSE(Find<QDockWidget>("ToolpathDock")->isVisible());
    Close();
    const std::string saved = ReadBytes(Folder.Path() / "Data.ini");
    EXPECT_NE(saved.find("[Toolpath]"), std::string::npos) << saved;
    EXPECT_NE(saved.find("[Quillbrook]"), std::string::npos) << saved;

    Open();
    EXPECT_FALSE(Find<QDockWidget>("ToolpathDock")->isVisible());
    EXPECT_EQ(Edit("RapidRate")->text(), "1200");
    EXPECT_TRUE(Check("StretchX")->isChecked());
    Find<QAction>("ToolpathView1")->trigger();
    EXPECT_TRUE(Find<QDockWidget>("ToolpathDock")->isVisible());
}

} // namespace

} // namespace tapergcode
