/*
 * Drives the taper window through its own controls and checks what comes out: the program text,
 * the state of the fields, the messages and the saved files. A test that needs a catalogue or
 * stored settings writes Tapers.csv or Data.ini into the scratch folder before Open, because the
 * window takes them up as it starts. It then types or clicks, and reads the result back through
 * Program(). Errors and questions land in the fixture's vectors by way of the callbacks in
 * Options(), so a test can also check that nothing was said. Close destroys the window and thereby
 * saves, so the tests of saved settings read the file after it.
 */
#include "../FileSizeLimit.h"
#include "WindowFixture.h"
#include "catalogue/TaperCatalogue.h"
#include "generator/GenerateGCode.h"
#include "ui/RadioGroup.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QStatusBar>

namespace tapergcode {

namespace {

// The Base role is the background a line edit draws its text on. The tests compare it with the two
// colours below to see whether a field looks open for typing or greyed out.
QColor FieldColour(const QLineEdit* edit)
{
    return edit->palette().color(QPalette::Base);
}
QColor WindowColour()
{
    return QApplication::palette().color(QPalette::Base);
}
// A disabled field is expected to take this colour as its background, so that it blends into the
// form.
QColor ButtonFaceColour()
{
    return QApplication::palette().color(QPalette::Button);
}

// Puts a newline between lines and none after the last, so {"G90", "M30"} becomes "G90\nM30". The
// first test compares this with the whole program text, so a trailing newline would fail it.
QString JoinLines(const std::vector<std::string>& lines)
{
    QStringList text;
    for (const std::string& line : lines) {
        text << QString::fromStdString(line);
    }
    return text.join('\n');
}

TEST_F(WindowTest, FirstStartShowsTheDefaultsAndTheirEnablingRules)
{
    Open();
    EXPECT_TRUE(Errors.empty());
    EXPECT_EQ(Form->windowTitle(), "G Code Generator for Standard Tapers on a CNC Lathe");

    const std::pair<const char*, const char*> texts[] = {
        {"LineNumberIncrement", "10"}, {"WaypointX", "0.0"},  {"WaypointZ", "0.0"},  {"StartpointX", "0.0"},
        {"StartpointZ", "0.0"},        {"ClearanceX", "1.0"}, {"ClearanceZ", "1.0"}, {"FaceZ", "-1.0"},
        {"CylinderX", "18.5"},         {"CylinderZ", "5"},    {"Feedrate", "1"},     {"RoughingDOC", "0.5"},
        {"FinishDOC", "0.05"}};
    for (const auto& [name, text] : texts) {
        // Shown with the regional separator, so they read as they show.
        EXPECT_EQ(Edit(name)->text(), QString(text).replace('.', QLocale().decimalPoint())) << name;
    }
    for (const char* name : {"NumberLines", "HideComments", "Waypoint", "Faced", "Cylinder"}) {
        EXPECT_FALSE(Check(name)->isChecked()) << name;
    }
    for (const char* name : {"Units", "MeasurementMode", "FeedRateMode"}) {
        EXPECT_EQ(Find<RadioGroup>(name)->ItemIndex(), 0) << name;
    }
    auto* tapers = Find<QComboBox>("TaperComboBox");
    // No Tapers.csv was written, so the list holds just the catalogue's built-in entry.
    ASSERT_EQ(tapers->count(), 1) << "the design's MT 0 to MT 7 are replaced by the catalogue";
    EXPECT_EQ(tapers->currentText(), "MT3 Taper Definition File Missing");

    // These fields belong to NumberLines, Waypoint and Cylinder, which start unticked, so they
    // start disabled. FaceZ goes by the opposite rule: it is enabled while Faced is unticked.
    for (const char* name : {"LineNumberIncrement", "WaypointX", "WaypointZ", "CylinderX", "CylinderZ"}) {
        EXPECT_FALSE(Edit(name)->isEnabled()) << name;
        EXPECT_EQ(FieldColour(Edit(name)), ButtonFaceColour()) << name;
    }
    // A caption greys out with its field: Label5 is the line number increment, Label1 the way
    // point and Label12 the face Z.
    EXPECT_FALSE(Find<QLabel>("Label5")->isEnabled());
    EXPECT_FALSE(Find<QLabel>("Label1")->isEnabled());
    EXPECT_TRUE(Find<QLabel>("Label12")->isEnabled());
    EXPECT_TRUE(Edit("FaceZ")->isEnabled());
    EXPECT_EQ(FieldColour(Edit("FaceZ")), WindowColour());

    // Ties the window's starting texts to the defaults of ProgramInputs: both must generate the
    // same program, line for line. Changing a default in one place alone fails here.
    EXPECT_EQ(Program(), JoinLines(GenerateGCode(ProgramInputs{}, TaperCatalogue::WithBuiltInEntry()).Lines));
}

// Shown takes out the mark of the Alt key, so a caption may move its shortcut to another letter
// without failing this test, while a change of wording fails it.
TEST_F(WindowTest, ControlsCarryTheirCaptions)
{
    Open();
    const std::pair<const char*, const char*> labels[] = {{"Label5", "Line Number Increment"},
                                                          {"Label10", "Header (omit block numbers)"},
                                                          {"Label4", "Taper"},
                                                          {"X", "X"},
                                                          {"Label2", "Z"},
                                                          {"Label1", "Way Point"},
                                                          {"Label3", "Start Point"},
                                                          {"Label7", "Clearance"},
                                                          {"Label12", "Face Z"},
                                                          {"Label6", "Feedrate"},
                                                          {"Label8", "Roughing Depth Of Cut"},
                                                          {"Label9", "Finish Depth of Cut"},
                                                          {"Label11", "Footer (omit block numbers)"}};
    for (const auto& [name, caption] : labels) {
        EXPECT_EQ(Shown(Find<QLabel>(name)->text()), caption) << name;
    }
    const std::pair<const char*, const char*> checks[] = {{"NumberLines", "Number Code Blocks"},
                                                          {"HideComments", "Hide Comments"},
                                                          {"Waypoint", "Use Way-Point"},
                                                          {"Faced", "Faced"},
                                                          {"Cylinder", "Cylinder"}};
    for (const auto& [name, caption] : checks) {
        EXPECT_EQ(Shown(Check(name)->text()), caption) << name;
    }
    // The titles are listed with the spaces around them. Shown trims the title read from the
    // window, so the expected one is trimmed as well before they are compared.
    const std::tuple<const char*, const char*, const char*, const char*> groups[] = {
        {"Units", " Units ", "Millimetres", "Inches"},
        {"MeasurementMode", " Diameter/Radius Mode ", "Diameter", "Radius"},
        {"FeedRateMode", " Feed Rate Mode ", "Units Per Minute", "Units Per Revolution"}};
    for (const auto& [name, title, first, second] : groups) {
        auto* group = Find<RadioGroup>(name);
        EXPECT_EQ(Shown(group->title()), QString(title).trimmed()) << name;
        EXPECT_EQ(group->Button(0)->text(), first) << name;
        EXPECT_EQ(group->Button(1)->text(), second) << name;
    }
    EXPECT_EQ(Memo()->wrapMode(), QsciScintilla::WrapNone);
    EXPECT_FALSE(Memo()->isReadOnly());
}

// Program() is read straight after each key with no Settle between, so the new text must be in
// place by the time the key has been handled. The field goes through "", "3", "30" and "30-". The
// last cannot be read as a number and gives the default 0, not the 30 that was valid one key
// earlier.
TEST_F(WindowTest, EveryKeystrokeRegenerates)
{
    Open();
    QLineEdit* start = Edit("StartpointX");
    start->selectAll();
    QTest::keyClick(start, Qt::Key_Delete);
    EXPECT_TRUE(Program().contains("(Start Point X0.0000 Z0.0000)")) << "an empty field reads its default";
    QTest::keyClick(start, Qt::Key_3);
    EXPECT_TRUE(Program().contains("(Start Point X3.0000 Z0.0000)"));
    QTest::keyClick(start, Qt::Key_0);
    EXPECT_TRUE(Program().contains("(Start Point X30.0000 Z0.0000)"));
    QTest::keyClick(start, Qt::Key_Minus);
    EXPECT_TRUE(Program().contains("(Start Point X0.0000 Z0.0000)")) << "30- is not a number yet";
}

// Typing in the X field copies its value to Z, while typing in Z leaves X alone. X typed as 2
// gives 2 and 2, Z typed as 5 gives 2 and 5, and X typed as 5 gives 5 and 5.
TEST_F(WindowTest, ZClearanceFollowsTheXClearanceButNotTheOtherWay)
{
    Open();
    Type("ClearanceX", "2");
    EXPECT_EQ(Edit("ClearanceZ")->text(), "2");
    EXPECT_TRUE(Program().contains("(Clearances X2.00 Z2.00)"));

    Type("ClearanceZ", "5");
    EXPECT_EQ(Edit("ClearanceX")->text(), "2");
    EXPECT_TRUE(Program().contains("(Clearances X2.00 Z5.00)"));

    Type("ClearanceX", "5"); // the Z clearance already holds 5: the program still follows
    EXPECT_TRUE(Program().contains("(Clearances X5.00 Z5.00)"));
}

// Each box is checked for both of its effects, the cycle in the program and the state of its
// fields. Faced and Cylinder are clicked twice, to show that unticking takes everything back.
TEST_F(WindowTest, FacedAndCylinderSwitchTheirCyclesAndFields)
{
    Open();
    ASSERT_TRUE(Program().contains("(Facing End of work"));
    Check("Faced")->click();
    EXPECT_FALSE(Program().contains("(Facing End of work"));
    EXPECT_TRUE(Program().contains("(The Work is already faced)"));
    EXPECT_FALSE(Edit("FaceZ")->isEnabled());
    EXPECT_FALSE(Find<QLabel>("Label12")->isEnabled());
    EXPECT_EQ(FieldColour(Edit("FaceZ")), ButtonFaceColour());
    Check("Faced")->click();
    EXPECT_TRUE(Program().contains("(Facing End of work"));
    EXPECT_TRUE(Edit("FaceZ")->isEnabled());
    EXPECT_EQ(FieldColour(Edit("FaceZ")), WindowColour());

    // A start X of 25 lies outside the default cylinder X of 18.5, which leaves material for a
    // roughing loop to remove.
    Type("StartpointX", "25");
    Check("Cylinder")->click();
    EXPECT_TRUE(Program().contains("(Cylinder Roughing Loop 1 )"));
    EXPECT_TRUE(Edit("CylinderX")->isEnabled());
    EXPECT_EQ(FieldColour(Edit("CylinderZ")), WindowColour());
    Check("Cylinder")->click();
    EXPECT_FALSE(Program().contains("(Cylinder Roughing Loop"));
    EXPECT_FALSE(Edit("CylinderZ")->isEnabled());

    Check("Waypoint")->click();
    EXPECT_TRUE(Edit("WaypointX")->isEnabled());
    EXPECT_TRUE(Program().contains("(Rapid Move to waypoint to avoid work/tooling)"));
    Check("NumberLines")->click();
    EXPECT_TRUE(Edit("LineNumberIncrement")->isEnabled());
    // The increment field still holds its default of 10, so the first block is N10.
    EXPECT_TRUE(Program().startsWith("N10 "));
}

TEST_F(WindowTest, RadioGroupsAndTaperListRegenerateWhenChosen)
{
    // Two tapers are needed so that the list has an index 1 to choose. The file must be there
    // before Open.
    Folder.Write("Tapers.csv", "First,mm,80,20,24\nSecond,mm,60,10,12\n");
    Open();
    // Each group changes one word of the same line: Units turns to G20 while G7 stays, then the
    // measurement mode turns G7 into G8.
    Find<RadioGroup>("Units")->Button(1)->click();
    EXPECT_TRUE(Program().contains("G90 G20 G7 G94 "));
    Find<RadioGroup>("MeasurementMode")->Button(1)->click();
    EXPECT_TRUE(Program().contains("G90 G20 G8 G94 "));

    auto* tapers = Find<QComboBox>("TaperComboBox");
    // Qt sends activated when the user picks an item, not when code sets the index. The program
    // therefore still names First until the test sends the signal itself, in place of the
    // operator's click.
    tapers->setCurrentIndex(1); // the program choosing an item is no click
    EXPECT_TRUE(Program().contains("(Taper to be Machined = First )"));
    emit tapers->activated(1);
    EXPECT_TRUE(Program().contains("(Taper to be Machined = Second )"));
}

// A hand edit lasts until the next change of an input, and is not lost
// then: the new program replaces it, the status bar says so, and Undo brings
// the edit back; one more Undo, the new program again. The title says
// whether the program shown is edited by hand. For a program of any length.
TEST_F(WindowTest, AHandEditReplacedByANewProgramIsOneUndoAway)
{
    Open();
    // The first start point gives a short program and the second a very long one, with far more
    // roughing passes, so both lengths go through the same steps in one window.
    for (const char* startX : {"32", "3450"}) {
        Type("StartpointX", startX);
        const QString generated = Program();
        EXPECT_EQ(Form->windowTitle(), WindowTitle);
        Memo()->setFocus();
        // The caret goes to the end first, so that the typed line is appended and endsWith can
        // find it.
        CursorToEnd();
        QTest::keyClick(Memo(), Qt::Key_Return);
        QTest::keyClicks(Memo(), "M30 (by hand)");
        const QString edited = Program();
        EXPECT_TRUE(edited.endsWith("\nM30 (by hand)"));
        EXPECT_TRUE(Form->windowTitle().contains("edited by hand")) << Form->windowTitle().toStdString();

        Type("Feedrate", "200");
        EXPECT_TRUE(Program().contains("\nF200\n"));
        EXPECT_FALSE(Program().contains("(by hand)"));
        EXPECT_EQ(Form->windowTitle(), WindowTitle);
        EXPECT_TRUE(Form->statusBar()->currentMessage().contains("Undo")) << startX;
        // Kept for the second Undo below, which must lead back to exactly this text.
        const QString regenerated = Program();

        Memo()->setFocus();
        QTest::keyClick(Memo(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Program(), edited) << "the edit is back, whole";
        EXPECT_TRUE(Form->windowTitle().contains("edited by hand"));
        // The second Undo swaps the whole program again. It does not take the typed keys back one
        // at a time.
        QTest::keyClick(Memo(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Program(), regenerated);
        EXPECT_EQ(Form->windowTitle(), WindowTitle);
        // The feed rate returns to its default of 1, so the program must equal the one taken at
        // the top of the round. This also leaves the feed as the next round expects it.
        Type("Feedrate", "1");
        EXPECT_EQ(Program(), generated);
    }
}

// The generator's text is in capitals while the field keeps what was typed, so the two are checked
// apart. The marker comments are part of the expected text, to show that the header sits between
// them with nothing added.
TEST_F(WindowTest, HeaderLinesAreUpperCasedInTheProgramOnly)
{
    Open();
    auto* header = Find<QPlainTextEdit>("Header");
    QTest::keyClicks(header, "t0101 m6");
    EXPECT_TRUE(Program().contains("(Header)\nT0101 M6\n(End of Header)"));
    EXPECT_EQ(header->toPlainText(), "t0101 m6");
}

TEST_F(WindowTest, GenerationErrorShowsAboveTheTextWithoutABoxAndKeepsTheLinesBeforeIt)
{
    Open();
    auto* errorLine = Find<QLabel>("ErrorLine");
    EXPECT_TRUE(errorLine->isHidden());
    Type("RoughingDOC", "0");
    EXPECT_TRUE(Errors.empty()) << "no box: it would take the next keys";
    EXPECT_FALSE(errorLine->isHidden());
    EXPECT_EQ(errorLine->text(),
              "Roughing Depth Of Cut: Floating point division by zero. Type a roughing depth of cut above 0.");
    // The lines generated before the division stay in the editor. The last of them is F1, from the
    // default feed rate.
    EXPECT_TRUE(Program().endsWith("G00 X1.0000 Z1.0000\nF1"));
    Type("RoughingDOC", "0.5");
    EXPECT_TRUE(errorLine->isHidden()) << "cleared by the next generation that succeeds";
    EXPECT_TRUE(Program().contains("(Taper Finishing Cut)")) << "the window stays usable";
}

// Moves the inputs away from their defaults, closes the window and opens a new one on the same
// folder. The comparison is made twice: on the inputs as read from the form, and on the program
// generated from them.
TEST_F(WindowTest, EveryInputSurvivesARestart)
{
    Folder.Write("Tapers.csv", "First,mm,80,20,24\nSecond,mm,60,10,12\n");
    // The [Window] section and UnknownKey are not this window's own, and saving must carry them
    // through. StartpointX=1 is its own, and is replaced by the value typed below.
    Folder.Write("Data.ini", "[Window]\nLeft=10\n\n[Quillbrook]\nUnknownKey=1\nStartpointX=1\n");
    Open();
    Check("NumberLines")->click();
    Type("LineNumberIncrement", "5");
    Check("HideComments")->click();
    Find<RadioGroup>("Units")->Button(1)->click();
    Find<RadioGroup>("FeedRateMode")->Button(1)->click();
    // Setting the index generates nothing by itself, but the clicks and keys that follow do, so
    // the program compared later is made with the second taper.
    Find<QComboBox>("TaperComboBox")->setCurrentIndex(1);
    Check("Waypoint")->click();
    // Spaces around a number, quotation marks and a comma are what a settings file could easily
    // trim or misread. They must come back as they were typed.
    Type("WaypointX", " 4 ");
    Type("WaypointZ", "\"2\"");
    Type("StartpointX", "1,2");
    Type("StartpointZ", "-0.5");
    // X must be typed before Z, because typing X overwrites Z. In the other order both would end
    // at 0.1.
    Type("ClearanceX", "0.1");
    Type("ClearanceZ", "0.2");
    Check("Cylinder")->click();
    Type("CylinderX", "0.35");
    Type("CylinderZ", "0.5");
    Type("FaceZ", "-0.6");
    Type("Feedrate", "0.004");
    Type("RoughingDOC", "0.02");
    Type("FinishDOC", "0.002");
    auto* header = Find<QPlainTextEdit>("Header");
    QTest::keyClicks(header, "g20");
    // Two Returns leave an empty line, and the next line starts with two spaces. Together with the
    // footer's final newline they show that multi-line text is restored whole.
    QTest::keyClick(header, Qt::Key_Return);
    QTest::keyClick(header, Qt::Key_Return);
    QTest::keyClicks(header, "  t0101");
    Find<QPlainTextEdit>("Footer")->setPlainText("m30\n");
    // Both are taken before Close, which destroys the form they are read from.
    const ProgramInputs before = Form->ReadInputs();
    const QString programBefore = Program();
    Close();

    const std::string saved = ReadBytes(Folder.Path() / "Data.ini");
    EXPECT_NE(saved.find("[Window]\nLeft=10\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("UnknownKey"), std::string::npos) << "a key this tool does not know is kept: " << saved;

    Errors.clear(); // the first window met errors while its inputs were half typed
    Open();
    EXPECT_EQ(Form->ReadInputs(), before);
    EXPECT_EQ(Program(), programBefore);
    EXPECT_TRUE(Edit("CylinderX")->isEnabled()) << "the enabling rules follow the restored inputs";
    EXPECT_TRUE(Errors.empty()) << Errors.front();
}

TEST_F(WindowTest, RestoringTheSettingsRegeneratesNothingHalfway)
{
    // With the cylinder restored before its length, an inch job would be
    // generated once with the design's 5 in cylinder, longer than the taper.
    const std::string point = QLocale().decimalPoint().toStdString(); // the numbers as the operator types them
    // The separator is the regional one, so with a decimal comma the file says CylinderX=0,7. The
    // program prints X0.7000 either way.
    Folder.Write("Data.ini", "[Quillbrook]\nUnits=1\nCylinder=1\nCylinderX=0" + point + "7\nCylinderZ=0" + point +
                                 "5\nStartpointX=1" + point + "2\n");
    Open();
    EXPECT_TRUE(Errors.empty()) << Errors.front();
    EXPECT_TRUE(Program().contains("(Cylinder size:  X0.7000  Z0.5000 )"));
}

TEST_F(WindowTest, AnEmptyCatalogueIsSaidInTheErrorLineAndTheWindowStaysUsable)
{
    // A catalogue that exists but lists nothing leaves no taper to select. A missing one is
    // different: it brings in the built-in entry.
    Folder.Write("Tapers.csv", "# no tapers at all\n");
    Open();
    EXPECT_TRUE(Errors.empty());
    auto* errorLine = Find<QLabel>("ErrorLine");
    EXPECT_TRUE(errorLine->text().startsWith("Taper: No taper is selected")) << errorLine->text().toStdString();
    // The key goes in without selecting the text first, so it is added after the default 1 and
    // gives 12. The error stays up afterwards, since a new feed rate supplies no taper.
    QTest::keyClick(Edit("Feedrate"), Qt::Key_2);
    EXPECT_EQ(Edit("Feedrate")->text(), "12");
    EXPECT_TRUE(Errors.empty());
    EXPECT_FALSE(errorLine->isHidden());
}

// A stored index below the range becomes -1, no selection, and one above it becomes the last
// choice: -7 gives -1 and 5 gives 1. With no selection the units still come out as G20, the same
// as for the second button.
TEST_F(WindowTest, RadioGroupWithNoSelectionCountsAsItsSecondChoice)
{
    Folder.Write("Data.ini", "[Quillbrook]\nUnits=-7\nMeasurementMode=5\n");
    Open();
    EXPECT_EQ(Find<RadioGroup>("Units")->ItemIndex(), -1);
    EXPECT_FALSE(Find<RadioGroup>("Units")->Button(0)->isChecked());
    EXPECT_FALSE(Find<RadioGroup>("Units")->Button(1)->isChecked());
    EXPECT_EQ(Find<RadioGroup>("MeasurementMode")->ItemIndex(), 1);
    EXPECT_TRUE(Program().contains("G90 G20 G8 G94 "));
    Close();
    const std::string saved = ReadBytes(Folder.Path() / "Data.ini");
    // The corrected indexes are saved, not the -7 and 5 that were read.
    EXPECT_NE(saved.find("Units=-1\nMeasurementMode=1\n"), std::string::npos) << saved;
}

// The list holds one entry here, so 7 is past its end. Falling back to index 0 keeps a taper
// selected, where -1 would leave none to generate from.
TEST_F(WindowTest, StoredTaperOutsideTheListSelectsTheFirst)
{
    Folder.Write("Data.ini", "[Quillbrook]\nTaperSize=7\n");
    Open();
    EXPECT_EQ(Find<QComboBox>("TaperComboBox")->currentIndex(), 0);
    EXPECT_TRUE(Errors.empty());
}

TEST_F(WindowTest, UnreadableCatalogueIsReportedAndTheBuiltInTaperServes)
{
    // A folder under the catalogue's name is there but cannot be read as a file, whatever rights
    // the user running the tests has. A catalogue that is simply missing brings the same built-in
    // entry but reports no error, as the first test shows.
    std::filesystem::create_directory(Folder.Path() / "Tapers.csv");
    Open();
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_NE(Errors[0].find("Tapers.csv"), std::string::npos);
    EXPECT_EQ(Find<QComboBox>("TaperComboBox")->currentText(), "MT3 Taper Definition File Missing");
}

TEST_F(WindowTest, FailedSaveReportsAndLeavesTheOldFileWhole)
{
    const std::string old = "[Quillbrook]\nStartpointX=42\n";
    Folder.Write("Data.ini", old);
    Open();
    {
        FileSizeLimit limit(16);
        Close();
    }
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_TRUE(Errors[0].starts_with("Unable to write to " + (Folder.Path() / "Data.ini").string())) << Errors[0];
    EXPECT_EQ(ReadBytes(Folder.Path() / "Data.ini"), old);
    // Data.ini is the one file this test puts in the folder, so a temporary file left by the
    // failed save would make the count 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder.Path()), {}), 1) << "no temporary file left";
}

} // namespace

} // namespace tapergcode

namespace tapergcode {

namespace {

// The settings are written a moment after each change, so a kill or a
// logout loses nothing; two windows open at once each write only what they
// changed, so neither loses the other's change.
TEST_F(WindowTest, SettingsAreKeptSoonAfterEachChangeAndTwoWindowsMerge)
{
    Folder.Write("Data.ini", "[Quillbrook]\nStartpointX=30\nFeedrate=1\n[Mine]\nKept=yes\n");
    Open();
    // Built from the same Options(), so both windows share one settings file and report into the
    // same Errors. Both start from a start point of 30 and a feed rate of 1.
    TTaperForm second(Options());
    second.show();
    Type("StartpointX", "40");
    // The write comes a little after the change, so the file is read again and again for up to
    // five seconds. qWaitFor keeps the event loop running meanwhile, which a delayed save needs in
    // order to happen.
    const auto saved = [&](const char* text) {
        return QTest::qWaitFor([&] { return ReadBytes(Folder.Path() / "Data.ini").find(text) != std::string::npos; },
                               5000);
    };
    EXPECT_TRUE(saved("StartpointX=40\n")) << "written without closing the window";
    // Type looks for its field in Form, so the second window's field is found and typed into
    // directly.
    auto* feed = second.findChild<QLineEdit*>("Feedrate");
    feed->selectAll();
    QTest::keyClicks(feed, "90");
    EXPECT_TRUE(saved("Feedrate=90\n"));
    // The second window was loaded with a start point of 30. Had it written all its inputs instead
    // of just the feed rate, the 40 would be gone from the file.
    const std::string both = ReadBytes(Folder.Path() / "Data.ini");
    EXPECT_NE(both.find("StartpointX=40\n"), std::string::npos) << both;
    EXPECT_NE(both.find("[Mine]\nKept=yes\n"), std::string::npos) << both;
    Close();
    // Closing saves as well, and the second window closes last, so the file is checked once more
    // for both changes.
    second.close();
    const std::string closed = ReadBytes(Folder.Path() / "Data.ini");
    EXPECT_NE(closed.find("StartpointX=40\n"), std::string::npos) << closed;
    EXPECT_NE(closed.find("Feedrate=90\n"), std::string::npos) << closed;
    EXPECT_TRUE(Errors.empty());
}

// A settings folder that cannot be used is said at start, while nothing is
// lost; the window works, and closing it asks before the inputs go.
class UnusableSettingsFolderTest : public WindowTest {
protected:
    TaperFormOptions Options() override
    {
        // The base options come first and just the settings path is replaced, so the callbacks
        // still record into this fixture. A plain file named config stands where the folder should
        // be, so config/Data.ini can be neither read nor created. Open gets these options because
        // Options is virtual.
        TaperFormOptions options = WindowTest::Options();
        Folder.Write("config", "a file where a folder should be");
        options.SettingsPath = QString::fromStdString((Folder.Path() / "config" / "Data.ini").string());
        return options;
    }
};

TEST_F(UnusableSettingsFolderTest, IsSaidAtStartAndClosingAsksFirst)
{
    Open();
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_NE(Errors[0].find("cannot be kept"), std::string::npos) << Errors[0];
    EXPECT_NE(Errors[0].find("Save Job"), std::string::npos) << Errors[0];
    Type("StartpointX", "33");
    EXPECT_TRUE(Program().contains("X33"));
    // The callback reads ConfirmAnswer when the question is asked, so it can be changed while the
    // window is open. With false, close() is refused and returns false; with true, the same call
    // goes through.
    ConfirmAnswer = false;
    EXPECT_FALSE(Form->close()) << "the operator chose to keep the window";
    EXPECT_TRUE(Form->isVisible());
    ASSERT_EQ(Questions.size(), 1u);
    EXPECT_NE(Questions[0].find("Close all the same?"), std::string::npos) << Questions[0];
    ConfirmAnswer = true;
    EXPECT_TRUE(Form->close());
}

} // namespace

} // namespace tapergcode
