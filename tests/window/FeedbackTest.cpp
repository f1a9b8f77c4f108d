#include "WindowFixture.h"
#include "catalogue/TaperCatalogue.h"
#include "generator/ChoiceInputs.h"
#include "generator/GenerateGCode.h"
#include "generator/InputTable.h"
#include "text/TextLines.h"
#include "ui/RadioGroup.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStatusBar>

#include <algorithm>

namespace tapergcode {

namespace {

// Runs a test under a regional setting, restoring the default after.
class FeedbackTest : public WindowTest {
protected:
    void TearDown() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Clears a field and types the text key by key, as fast as keys come.
    void TypeFresh(const char* name, const QString& text)
    {
        QLineEdit* edit = Edit(name);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    QString Expected()
    {
        return QString::fromStdString(JoinAreaLines(GenerateGCode(Form->ReadInputs(), Catalogue()).Lines));
    }
    TaperCatalogue Catalogue() { return TaperCatalogue::WithBuiltInEntry(); }
};

TEST_F(FeedbackTest, DepthsTypedAtFullSpeedKeepEveryKey)
{
    for (const auto& [language, country] :
         {std::pair{QLocale::English, QLocale::UnitedStates}, std::pair{QLocale::German, QLocale::Germany}}) {
        QLocale::setDefault(QLocale(language, country));
        Open();
        for (const char* field : {"RoughingDOC", "FinishDOC"}) {
            for (const QString text : {"0.05", "0,05", ".05"}) {
                TypeFresh(field, text);
                EXPECT_EQ(Edit(field)->text(), text) << field;
                EXPECT_TRUE(Errors.empty()) << field << " " << text.toStdString() << ": " << Errors.front();
                EXPECT_EQ(Program(), Expected()) << "the program of the depth as it is read";
                EXPECT_TRUE(Label("ErrorLine")->isHidden()) << field << " " << text.toStdString();
            }
            TypeFresh(field, "0.5");
        }
        Close();
    }
}

struct MarkCase {
    const char* Name;
    QLocale::Language Language;
    const char* Text;
    const char* Tooltip;               // empty: read as shown, not marked
    const char* Field = "RoughingDOC"; // a number of any group
};

void PrintTo(const MarkCase& c, std::ostream* os)
{
    *os << c.Name;
}

class FieldMarkTest : public FeedbackTest, public testing::WithParamInterface<MarkCase> {};

TEST_P(FieldMarkTest, FieldsReadOtherwiseThanTheyShowSaySo)
{
    const MarkCase& c = GetParam();
    QLocale::setDefault(QLocale(c.Language));
    Open();
    QLineEdit* edit = Edit(c.Field);
    // The input's own help, and under it what the field is read as.
    const std::string help = edit->toolTip().toStdString();
    TypeFresh(c.Field, c.Text);
    EXPECT_EQ(edit->toolTip().toStdString(), std::string(c.Tooltip).empty() ? help : help + "\n" + c.Tooltip);
    const bool tinted = edit->palette().color(QPalette::Base) != QApplication::palette().color(QPalette::Base);
    EXPECT_EQ(tinted, std::string(c.Tooltip) != "");
    EXPECT_EQ(edit->text(), c.Text) << "the text itself is never changed";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FieldMarkTest,
    testing::Values(MarkCase{"EnglishPoint", QLocale::English, "1.5", ""},
                    MarkCase{"EnglishLoneCommaIsTheDecimalSign", QLocale::English, "1,5", ""},
                    MarkCase{"EnglishBothSignsDropTheComma", QLocale::English, "1,0.5", "'1,0.5' is read as 10.5"},
                    MarkCase{"EnglishMillimetresInAMillimetreJob", QLocale::English, "12mm", ""},
                    MarkCase{"EnglishInchesAreConverted", QLocale::English, "0.5in", "'0.5in' is converted to 12.7 mm"},
                    MarkCase{"EnglishLettersAreDropped", QLocale::English, "12abc", "'12abc' is read as 12"},
                    MarkCase{"EnglishNoNumber", QLocale::English, "abc", "'abc' is not a number: 0.5 is used"},
                    MarkCase{"EnglishEmpty", QLocale::English, "", "empty: 0.5 is used"},
                    MarkCase{"EnglishFeedUnitOnALength", QLocale::English, "2mm/min",
                             "Roughing Depth Of Cut: '2mm/min': a length takes mm or in, not a feed's unit"},
                    MarkCase{"GermanComma", QLocale::German, "0,75", ""},
                    MarkCase{"GermanLonePointIsTheDecimalSign", QLocale::German, "0.75", ""},
                    MarkCase{"GermanLettersAreDropped", QLocale::German, "2,5 abc", "'2,5 abc' is read as 2.5"},
                    MarkCase{"NoseRadiusComma", QLocale::English, "0,4", "", "NoseRadius"},
                    MarkCase{"NoseRadiusLetters", QLocale::English, "0,4x", "'0,4x' is read as 0.4", "NoseRadius"},
                    MarkCase{"GaugeStandOffInches", QLocale::English, "0.04\"", "'0.04\"' is converted to 1.016 mm",
                             "GaugeStandOff"}),
    [](const testing::TestParamInfo<MarkCase>& test) { return std::string(test.param.Name); });

TEST_F(FeedbackTest, TheSelectedTapersFiguresAreInView)
{
    Folder.Write("Tapers.csv", "Inch,in,4,0.5,0.7\nMetric,mm,80,20,24\n");
    Open();
    // 0.2 in over 4 in and 4 mm over 80 mm are both 1:20 on diameter: 0.6 in
    // per foot, 5 mm per 100 mm, and 2 atan(1/40) = 2.8642 degrees included.
    EXPECT_EQ(Label("TaperData")->text().toStdString(),
              "4 in long, diameter 0.5 to 0.7 in (101.6 mm long, diameter 12.7 to 17.78 mm)\n"
              "Taper 1:20 on diameter (0.6 in per foot), included angle 2.8642°\n"
              "Top slide 1°25'56\", tailstock set-over 2.5400 mm over 101.6 mm");
    Find<QComboBox>("TaperComboBox")->setCurrentIndex(1);
    emit Find<QComboBox>("TaperComboBox")->activated(1);
    Find<RadioGroup>("Units")->Button(1)->click();
    EXPECT_EQ(Label("TaperData")->text().toStdString(),
              "80 mm long, diameter 20 to 24 mm (3.1496 in long, diameter 0.7874 to 0.9449 in)\n"
              "Taper 1:20 on diameter (5 mm per 100 mm), included angle 2.8642°\n"
              "Top slide 1°25'56\", tailstock set-over 0.0787 in over 3.1496 in");
}

TEST_F(FeedbackTest, EveryWarningIsInTheStatusBarWhole)
{
    Folder.Write("Tapers.csv", "Steep,mm,10,10,40\n");
    Open();
    // A first start's bar of 0: one line says what to set first; every
    // warning stays in its tooltip.
    EXPECT_EQ(Label("WarningLine")->text().toStdString(),
              "First set Start Point X to the bar's diameter: with no bar the program cuts where the part should "
              "be.");
    const QString all = Label("WarningLine")->toolTip();
    EXPECT_TRUE(all.contains("The taper's diameter changes by more than its length")) << all.toStdString();
    EXPECT_TRUE(all.contains("The bar is thinner than the part"));
    EXPECT_EQ(Label("StartpointHint")->text().toStdString(), "← the bar's Ø");
    Find<RadioGroup>("MeasurementMode")->Button(1)->click();
    EXPECT_EQ(Label("StartpointHint")->text().toStdString(), "← the bar's radius");
    Find<RadioGroup>("MeasurementMode")->Button(0)->click();

    const int withWarnings = Form->statusBar()->sizeHint().height();
    Type("StartpointX", "50");
    const QString warnings = Label("WarningLine")->text();
    EXPECT_TRUE(warnings.contains("The taper's diameter changes by more than its length")) << warnings.toStdString();
    EXPECT_TRUE(warnings.contains("Check the taper's dimensions before using this program."));
    EXPECT_FALSE(warnings.contains("thinner")) << "cleared when it no longer applies";
    EXPECT_FALSE(warnings.contains("First set")) << "said only while there is no bar";
    EXPECT_EQ(Form->statusBar()->sizeHint().height(), withWarnings) << "one line, however many warnings";
}

TEST_F(FeedbackTest, EveryInputHasItsCaptionAsItsName)
{
    Open();
    for (QWidget* input : Form->centralWidget()->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(input) || qobject_cast<QComboBox*>(input) ||
            qobject_cast<QPlainTextEdit*>(input)) {
            EXPECT_FALSE(input->accessibleName().isEmpty()) << input->objectName().toStdString();
            // Named by what it is, never by what it holds ("MT 2", "Fanuc").
            if (auto* list = qobject_cast<QComboBox*>(input)) {
                EXPECT_NE(list->accessibleName(), list->currentText()) << input->objectName().toStdString();
            }
        }
    }
    EXPECT_EQ(Find<QWidget>("CheckList")->accessibleName(), "Toolpath check");
    EXPECT_EQ(Edit("FrameEndZ")->accessibleName(), "End Z");
    EXPECT_EQ(Edit("RoughingDOC")->accessibleName(), "Roughing Depth Of Cut");
    EXPECT_EQ(Label("Label8")->buddy(), Edit("RoughingDOC"));
    EXPECT_EQ(Edit("StartpointZ")->accessibleName(), "Start Point Z");
}

// Every input says what it means (and its unit) when the pointer rests on
// it.
TEST_F(FeedbackTest, EveryInputSaysWhatItMeans)
{
    Open();
    for (const InputEntry& entry : InputTable) {
        const auto* control = Form->centralWidget()->findChild<QWidget*>(entry.Control);
        ASSERT_NE(control, nullptr) << entry.Control;
        EXPECT_FALSE(control->toolTip().isEmpty()) << entry.Control;
    }
    // The choices beyond the form's section say what their table entry says.
    for (const ChoiceInput* choice = ChoiceInputsBegin(); choice != ChoiceInputsEnd(); ++choice) {
        if (*choice->Control == '\0') {
            continue; // kept in Data.ini alone
        }
        const auto* control = Form->findChild<QWidget*>(choice->Control);
        ASSERT_NE(control, nullptr) << choice->Control;
        EXPECT_TRUE(control->toolTip().startsWith(choice->Help)) << choice->Control;
    }
    EXPECT_TRUE(Edit("StartpointX")->toolTip().contains("diameter")) << "the bar's diameter, not a position";
    EXPECT_TRUE(Check("Faced")->toolTip().startsWith("Ticked: the end is already faced, no facing passes"));
}

// A unit or X mode switched keeps the part's size; switched back, the
// numbers are as typed, and so is the program.
TEST_F(FeedbackTest, SwitchingUnitsModeOrControllerKeepsTheSizes)
{
    Open();
    const std::pair<const char*, const char*> typed[] = {
        {"StartpointX", "30"}, {"ClearanceX", "1"},    {"FaceZ", "-1"},       {"Feedrate", "100"},
        {"RoughingDOC", "1"},  {"FinishDOC", "0.05x"}, {"NoseRadius", "0.4"}, {"GaugeStandOff", "0,5"},
    };
    for (const auto& [field, text] : typed) {
        Type(field, text);
    }
    const QString program = Program();
    const auto texts = [&] {
        std::vector<std::string> shown;
        for (const auto& [field, text] : typed) {
            shown.push_back(Edit(field)->text().toStdString());
        }
        return shown;
    };
    const std::vector<std::string> asTyped = texts();

    Find<RadioGroup>("Units")->Button(1)->click();
    EXPECT_EQ(texts(), (std::vector<std::string>{"1.1811", "0.03937", "-0.03937", "3.93701", "0.03937", "0.05x",
                                                 "0.01575", "0.01969"}));
    EXPECT_EQ(Edit("ClearanceZ")->text(), "0.03937");
    const QString notice = Form->statusBar()->currentMessage();
    // Those typed, the Z clearance, the cylinder's and the socket's.
    EXPECT_TRUE(notice.startsWith("Now in inches, diameter: 14 numbers converted")) << notice.toStdString();
    EXPECT_TRUE(notice.contains("Not converted (no plain number): Finish Depth of Cut.")) << notice.toStdString();
    EXPECT_TRUE(Program().contains("G00 X31.0000") == false && Program().contains("X1.2205")) << "the bar in inches";

    Find<RadioGroup>("Units")->Button(0)->click();
    EXPECT_EQ(texts(), asTyped);
    EXPECT_EQ(Program(), program);

    // An edit between: the field edited is typed anew, the others come back as typed.
    Find<RadioGroup>("Units")->Button(1)->click();
    Type("StartpointX", "1.5");
    Find<RadioGroup>("Units")->Button(0)->click();
    EXPECT_EQ(Edit("StartpointX")->text(), "38.1");
    EXPECT_EQ(Edit("Feedrate")->text(), "100");
    Type("StartpointX", "30");

    // grbl programs radii: the bar stays 30 mm across, written as 15.
    auto* controller = Find<QComboBox>("Controller");
    const int grbl = controller->findText("grbl");
    const int linuxcnc = controller->currentIndex();
    controller->setCurrentIndex(grbl);
    emit controller->activated(grbl);
    EXPECT_EQ(Edit("StartpointX")->text(), "15");
    EXPECT_EQ(Edit("ClearanceX")->text(), "0.5");
    EXPECT_EQ(Edit("NoseRadius")->text(), "0.4") << "a radius whatever the X mode";
    EXPECT_EQ(Edit("RoughingDOC")->text(), "1");
    controller->setCurrentIndex(linuxcnc);
    emit controller->activated(linuxcnc);
    EXPECT_EQ(texts(), asTyped);
    EXPECT_EQ(Program(), program);
}

// The window comes back where it was, as large as it was, as far as its
// screen's free area allows: a place saved on a larger screen, or damaged,
// still opens a window whose top edge and menu are on this one.
// A hostile settings file (crash damage, a count no header has, sizes no
// screen has, a controller no one knows) starts a usable window on the
// screen, names what it read otherwise, and loses nothing of the file when
// the window writes it again.
TEST_F(FeedbackTest, AHostileSettingsFileStartsAUsableWindowAndLosesNothing)
{
    using namespace std::string_literals;
    const std::string hostile = "[Quillbrook]\nStartpointX=30\n\0\0garbage\nNumberofHeaderLines=2147483647\n"
                                "HeaderLine0=T0101\n[Machine]\nController=garbage\nSpindleLimit=2000\n"
                                "[Toolpath]\nViewWidth=10000\n[WindowPlacement]\nLeft=-50\nTop=-9\n"
                                "Width=20000\nHeight=20000\n[Mine]\nKept=yes\n"s;
    Folder.Write("Data.ini", hostile);
    Open();
    const QRect area = Form->screen()->availableGeometry();
    EXPECT_LE(Form->width(), std::max(area.width(), Form->minimumWidth()));
    EXPECT_GE(Form->pos().y(), area.top());
    EXPECT_TRUE(Form->statusBar()->currentMessage().contains("Controller=garbage"))
        << Form->statusBar()->currentMessage().toStdString();
    EXPECT_FALSE(Find<QWidget>("WarningLine")->isVisible()) << "the notice is drawn alone, not over the warnings";
    EXPECT_EQ(Form->ReadInputs().HeaderLines, std::vector<std::string>{"T0101"}) << "the lines there are";
    Type("Feedrate", "90");
    Close();
    const std::string written = ReadBytes(Folder.Path() / "Data.ini");
    for (const std::string& kept : {"\0\0garbage\n"s, "SpindleLimit=2000\n"s, "[Mine]\nKept=yes\n"s}) {
        EXPECT_NE(written.find(kept), std::string::npos) << kept;
    }
    EXPECT_NE(written.find("Feedrate=90\n"), std::string::npos);
    EXPECT_NE(written.find("NumberofHeaderLines=1\n"), std::string::npos) << "the count written back is the lines'";
    EXPECT_TRUE(Errors.empty()) << Errors.front();
}

TEST_F(FeedbackTest, TheWindowsPlaceComesBackWithinTheScreen)
{
    Open();
    const QRect area = Form->screen()->availableGeometry();
    Form->resize(Form->minimumWidth(), area.height() / 2);
    Form->move(area.left(), area.top() + 5);
    const QSize size = Form->size();
    const QPoint place = Form->pos();
    Close();
    EXPECT_NE(ReadBytes(Folder.Path() / "Data.ini").find("[WindowPlacement]"), std::string::npos);
    Open();
    EXPECT_EQ(Form->size(), size);
    EXPECT_EQ(Form->pos(), place);
    Close();

    std::string settings = ReadBytes(Folder.Path() / "Data.ini");
    settings.replace(settings.find("[WindowPlacement]"), 17, "[Old]");
    Folder.Write("Data.ini", settings + "[WindowPlacement]\nLeft=-50\nTop=-9\nWidth=20000\nHeight=20000\n");
    Open();
    EXPECT_LE(Form->width(), std::max(area.width(), Form->minimumWidth())) << "no wider than the screen allows";
    EXPECT_LE(Form->height(), std::max(area.height(), Form->minimumHeight()));
    EXPECT_GE(Form->pos().x(), area.left());
    EXPECT_GE(Form->pos().y(), area.top()) << "the menu is never above the screen";
}

} // namespace

} // namespace tapergcode

namespace tapergcode {

namespace {

class KeyboardTest : public WindowTest {};

// Tab visits every enabled input in reading order (the left column, the
// right one, the program), lands on a radio group's ticked item, and leaves
// the text areas without typing a tab into the program.
TEST_F(KeyboardTest, TabWalksTheFormInReadingOrderAndNeverTypesATab)
{
    Folder.Write("Data.ini", "[Quillbrook]\nUnits=1\nStartpointX=30\n");
    Open();
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    Check("NumberLines")->setFocus();
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 40 && visited.back() != "Memo1"; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(visited.join(' ').toStdString(),
              "NumberLines HideComments Units1 MeasurementMode0 FeedRateMode0 Frame Header TaperComboBox Waypoint "
              "StartpointX StartpointZ ClearanceX ClearanceZ Faced FaceZ Cylinder Feedrate RoughingDOC FinishDOC "
              "RoughingPasses Controller OneAxisRapids RearToolpost NoseRadius TipOrientation Compensation "
              "GaugeStandOff FinishingOnly Socket Correction Footer Memo1");
    EXPECT_FALSE(Find<QPlainTextEdit>("Header")->toPlainText().contains('\t'));
    EXPECT_FALSE(Program().contains('\t'));

    // Alt+F opens the File menu rather than typing an "f" into a field.
    Edit("Feedrate")->setFocus();
    const QString feedrate = Edit("Feedrate")->text();
    QTest::keyClick(Edit("Feedrate"), Qt::Key_F, Qt::AltModifier);
    auto* file = Form->menuBar()->findChild<QMenu*>("File");
    EXPECT_TRUE(QTest::qWaitFor([&] { return file->isVisible(); }, 1000));
    EXPECT_EQ(Edit("Feedrate")->text(), feedrate);
    file->close();
}

} // namespace

} // namespace tapergcode
