#include "WindowFixture.h"
#include "ui/RadioGroup.h"
#include "ui/ToolpathView.h"

#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

namespace tapergcode {

namespace {

class MachineTest : public WindowTest {
protected:
    QComboBox* Controller() { return Find<QComboBox>("Controller"); }
    RadioGroup* XMode() { return Find<RadioGroup>("MeasurementMode"); }
    QString Status() { return Find<QLabel>("ControllerStatus")->text(); }

    // Chooses an item as the operator does, through the list's own signal.
    void Choose(int index)
    {
        Controller()->setCurrentIndex(index);
        emit Controller()->activated(index);
    }
};

TEST_F(MachineTest, FanucWritesItsOwnProgramAndOffersNoRadiusMode)
{
    Open();
    EXPECT_TRUE(Status().contains("LinuxCNC"));
    EXPECT_FALSE(Check("OneAxisRapids")->isChecked());
    XMode()->Button(1)->click(); // radius programming
    ASSERT_TRUE(Program().contains("G90 G21 G8 G94"));

    Choose(1);
    EXPECT_TRUE(Program().startsWith("%\nO1000 (")) << Program().left(40).toStdString();
    EXPECT_TRUE(Program().contains("\nG21 G98\n"));
    EXPECT_TRUE(Status().contains("Fanuc"));
    EXPECT_TRUE(Check("OneAxisRapids")->isChecked()) << "a Fanuc control moves rapids dog-leg";
    EXPECT_FALSE(XMode()->isEnabled());
    EXPECT_EQ(XMode()->ItemIndex(), 0) << "Diameter shown";
    EXPECT_EQ(Form->ReadInputs().MeasurementMode, 1) << "the stored choice is kept";

    Check("OneAxisRapids")->click();
    EXPECT_FALSE(Form->ReadInputs().Machine.RapidsOneAxisAtATime());

    Choose(0);
    EXPECT_TRUE(XMode()->isEnabled());
    EXPECT_EQ(XMode()->ItemIndex(), 1) << "radius comes back with LinuxCNC";
    EXPECT_TRUE(Program().contains("G90 G21 G8 G94"));
}

TEST_F(MachineTest, MachineSectionSurvivesARestartBesideTheInputs)
{
    Folder.Write("Data.ini", "[Quillbrook]\nMeasurementMode=1\n\n[Machine]\nController=Fanuc\nOneAxisRapids=0\n"
                             "ProgramNumber=42\n");
    Open();
    EXPECT_TRUE(Program().startsWith("%\nO0042 ("));
    EXPECT_FALSE(Check("OneAxisRapids")->isChecked());
    EXPECT_FALSE(XMode()->isEnabled());
    const ProgramInputs before = Form->ReadInputs();
    Close();

    const std::string saved = ReadBytes(Folder.Path() / "Data.ini");
    EXPECT_NE(saved.find("[Machine]\nController=Fanuc\nOneAxisRapids=0\nProgramNumber=42\n"), std::string::npos)
        << saved;
    EXPECT_NE(saved.find("MeasurementMode=1\n"), std::string::npos) << saved;
    Open();
    EXPECT_EQ(Form->ReadInputs(), before);
}

// The tool's fields are inputs like any other: they rebuild the program,
// the check sweeps the nose they give, they come back after a restart.
TEST_F(MachineTest, TheToolFieldsCompensateTheNoseAndComeBack)
{
    Folder.Write("Data.ini", "[Quillbrook]\nFaced=1\nStartpointX=30\nTaperSize=0\nNumberofFooterLines=1\n"
                             "FooterLine0=M2\n");
    Folder.Write("Tapers.csv", "MT 3,mm,84,19.86019,24.07615\n");
    Open();
    EXPECT_FALSE(Program().contains("nose"));
    // Typed as the operator types, with the region's decimal sign.
    const QString fourTenths = "0" + QLocale().decimalPoint() + "4";
    Edit("NoseRadius")->setText(fourTenths);
    EXPECT_TRUE(Program().contains("(Tool nose radius 0.40 tip 3: not compensated, the taper comes out oversize)"));
    auto* compensation = Find<QComboBox>("Compensation");
    compensation->setCurrentIndex(1);
    emit compensation->activated(1);
    EXPECT_TRUE(Program().contains("\nG01 X24.05633 Z-84.00000\n")) << Program().toStdString();
    auto* view = Find<ToolpathView>("ToolpathView");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Form->CheckPending() && view->Shown(); }, 5000));
    EXPECT_DOUBLE_EQ(view->Shown()->Nose.Radius, 0.4);
    EXPECT_EQ(view->Shown()->Verdict(), CheckVerdict::Clean);

    Edit("GaugeStandOff")->setText(fourTenths);
    EXPECT_EQ(Label("GaugeOffset")->text(), "X-0.02008");
    Check("FinishingOnly")->click();
    EXPECT_FALSE(Program().contains("Roughing Loop"));
    const ProgramInputs before = Form->ReadInputs();
    const std::string typed = fourTenths.toStdString();
    EXPECT_EQ(before.Tool, (ToolOptions{typed, 3, NoseCompensation::InPath, typed, true, "", "", "", ""}));
    Close();
    EXPECT_NE(ReadBytes(Folder.Path() / "Data.ini")
                  .find("[Tool]\nNoseRadius=" + typed +
                        "\nTipOrientation=3\nCompensation=Path\nGaugeStandOff=" + typed + "\nFinishingOnly=1\n"),
              std::string::npos);
    Open();
    EXPECT_EQ(Form->ReadInputs(), before);
}

// The frame's group writes the program's start and end; its fields show
// only while it is ticked, and a header that says the same is pointed out.
TEST_F(MachineTest, TheProgramFrameStartsAndEndsTheProgramAndSaysWhereTheHeaderRepeatsIt)
{
    Folder.Write("Data.ini", "[Quillbrook]\nFaced=1\nStartpointX=30\nNumberofHeaderLines=1\nHeaderLine0=S800 M3\n");
    Open();
    auto* box = Find<QGroupBox>("Frame");
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(Find<QWidget>("FrameFields")->isVisible());
    EXPECT_FALSE(Program().contains("M30"));
    box->setChecked(true);
    EXPECT_TRUE(Find<QWidget>("FrameFields")->isVisible());
    EXPECT_TRUE(Program().contains("\nT1 M6 G43\nG97 S800 M3\nM8\nG4 P2\n")) << Program().toStdString();
    EXPECT_TRUE(Program().endsWith("M9\nM5\nG00 X32.0000\nG00 Z25.0000\nM30")) << Program().right(80).toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Label("WarningLine")->text().contains("both hold: S800 M3"); }, 2000))
        << Label("WarningLine")->text().toStdString();

    auto* mode = Find<QComboBox>("FrameSpeedMode");
    mode->setCurrentIndex(1);
    emit mode->activated(1);
    Edit("FrameSpeed")->setText("150");
    EXPECT_TRUE(Program().contains("\nG96 D2000 S150\n"));
    Edit("FrameTool")->setText("3");
    EXPECT_TRUE(Program().contains("\nT3 M6 G43\n"));
    const ProgramInputs before = Form->ReadInputs();
    Close();
    EXPECT_NE(ReadBytes(Folder.Path() / "Data.ini").find("[Program]\nFrame=1\nTool=3\nOffset=3\n"), std::string::npos);
    Open();
    EXPECT_EQ(Form->ReadInputs(), before);
}

// The frame may end at the controller's reference return instead of End X
// and End Z; the fields it leaves unused are greyed, and the choice is kept.
TEST_F(MachineTest, TheFrameEndsAtTheReferenceReturnInTheControllersWords)
{
    Folder.Write("Data.ini", "[Quillbrook]\nFaced=1\nStartpointX=30\n\n[Program]\nFrame=1\n");
    Open();
    auto* away = Find<QComboBox>("FrameEnd");
    away->setCurrentIndex(1);
    emit away->activated(1);
    EXPECT_TRUE(Program().endsWith("M9\nM5\nG28 X31.0000\nG28 Z-83.0000\nM30")) << Program().right(80).toStdString();
    EXPECT_FALSE(Edit("FrameEndX")->isEnabled());
    EXPECT_FALSE(Edit("FrameEndZ")->isEnabled());
    Choose(1); // Fanuc
    EXPECT_TRUE(Program().endsWith("M5\nG28 U0.\nG28 W0.\nM30\n%")) << Program().right(80).toStdString();
    Choose(3); // Mach: its return starts from End X
    EXPECT_TRUE(Program().endsWith("M5\nG00 X32.0000\nG28\nM30")) << Program().right(80).toStdString();
    EXPECT_TRUE(Edit("FrameEndX")->isEnabled());
    EXPECT_FALSE(Edit("FrameEndZ")->isEnabled());
    Close();
    EXPECT_NE(ReadBytes(Folder.Path() / "Data.ini").find("\nEnd=Reference\n"), std::string::npos);
    Open();
    EXPECT_EQ(Find<QComboBox>("FrameEnd")->currentIndex(), 1);
}

// On a Sinumerik the tool number is the tool's alone: typing another keeps
// the cutting edge Data.ini gives (D1 unless another is asked).
TEST_F(MachineTest, ASiemensToolCallKeepsItsCuttingEdgeWhateverTheToolNumber)
{
    Folder.Write("Data.ini", "[Quillbrook]\nFaced=1\nStartpointX=30\n\n[Machine]\nController=Siemens\n\n"
                             "[Program]\nFrame=1\nTool=1\nOffset=1\n");
    Open();
    EXPECT_TRUE(Program().contains("\nT1 D1\n")) << Program().left(600).toStdString();
    Edit("FrameTool")->setText("12");
    EXPECT_TRUE(Program().contains("\nT12 D1\n")) << Program().left(600).toStdString();
    Close();
    Folder.Write("Data.ini", "[Quillbrook]\nFaced=1\nStartpointX=30\n\n[Machine]\nController=Siemens\n\n"
                             "[Program]\nFrame=1\nTool=1\nCuttingEdge=2\n");
    Open();
    Edit("FrameTool")->setText("4");
    EXPECT_TRUE(Program().contains("\nT4 D2\n")) << Program().left(600).toStdString();
}

// A rear toolpost writes X negative and the view, checking it mirrored
// back, finds it as clean as the front program.
TEST_F(MachineTest, ARearToolpostWritesXNegativeAndIsCheckedMirrored)
{
    Folder.Write("Data.ini", "[Quillbrook]\nFaced=1\nStartpointX=30\nNumberofFooterLines=1\nFooterLine0=M2\n");
    Open();
    EXPECT_TRUE(Program().contains("\nG00 X31.0000 Z1.0000\n"));
    Check("RearToolpost")->click();
    EXPECT_TRUE(Program().contains("\nG00 X-31.0000 Z1.0000\n")) << Program().left(400).toStdString();
    auto* view = Find<ToolpathView>("ToolpathView");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !Form->CheckPending() && view->Shown() && view->Shown()->MirrorX; }, 5000));
    EXPECT_EQ(view->Shown()->Verdict(), CheckVerdict::Clean);
    EXPECT_TRUE(Form->ReadInputs().Machine.RearToolpost);
}

// Ticking the socket bores the taper: facing and the cylinder are taken
// away, the tip becomes a boring bar's, the check runs it clean, and the
// job comes back as it was left.
// Ticking the socket picks the catalogue's socket of the shank chosen, and
// clearing it the shank again; the figures say where the gauge line seats.
TEST_F(MachineTest, TheSocketTakesTheSocketEntryOfItsShank)
{
    Folder.Write("Tapers.csv", "MT 2,mm,68.087,14.62873,18.02975\nMT 2 socket,in,2.609375,0.56966,0.7000\n");
    Folder.Write("Data.ini", "[Quillbrook]\nStartpointX=40\nTaperSize=0\nRoughingDOC=1\n\n[Job]\nPilotDiameter=10\n"
                             "BoringBarDiameter=6\n");
    Open();
    auto* taper = Find<QComboBox>("TaperComboBox");
    EXPECT_TRUE(Label("TaperData")
                    ->text()
                    .contains("Gauge line Ø17.78 mm, 4.9999 mm from the large end, where an MT "
                              "2 socket's mouth seats"))
        << Label("TaperData")->text().toStdString();
    Find<QGroupBox>("Socket")->setChecked(true);
    EXPECT_EQ(taper->currentText(), "MT 2 socket");
    EXPECT_TRUE(Program().contains("(Taper to be Machined = MT 2 socket )")) << Program().left(200).toStdString();
    EXPECT_TRUE(Label("TaperData")->text().contains("Gauge line Ø0.7 in at the mouth, where an MT 2 seats"))
        << Label("TaperData")->text().toStdString();
    Find<QGroupBox>("Socket")->setChecked(false);
    EXPECT_EQ(taper->currentText(), "MT 2");
}

// A measured part turns the taper cycle: the group says by how much, the
// program too, and clearing the group takes the correction away.
TEST_F(MachineTest, AMeasuredPartCorrectsTheAngle)
{
    Folder.Write("Data.ini", "[Quillbrook]\nFaced=1\nStartpointX=30\nTaperSize=3\n");
    Open();
    auto* box = Find<QGroupBox>("Correction");
    EXPECT_FALSE(box->isChecked());
    box->setChecked(true);
    Edit("MeasuredZ1")->setText("-10");
    Edit("MeasuredD1")->setText("20.4");
    Edit("MeasuredZ2")->setText("-70");
    Edit("MeasuredD2")->setText("23.45");
    EXPECT_TRUE(Label("CorrectionNote")->text().startsWith("Angle corrected: measured 1:19.6721"))
        << Label("CorrectionNote")->text().toStdString();
    EXPECT_TRUE(Program().contains("(Angle corrected: measured 1:19.6721")) << Program().left(900).toStdString();
    Close();
    EXPECT_NE(ReadBytes(Folder.Path() / "Data.ini").find("[Correction]\nMeasuredZ1=-10\nMeasuredD1=20.4\n"),
              std::string::npos);
    Open();
    EXPECT_TRUE(Find<QGroupBox>("Correction")->isChecked());
    // Over two rolls instead: 10 mm rolls on 10 and 60 mm blocks, the
    // shank on its faced end at Z0.
    const std::pair<const char*, const char*> readings[] = {
        {"RollM1", "40.7"}, {"RollH1", "10"}, {"RollM2", "43.25"}, {"RollH2", "60"}, {"RollW", "10"}};
    for (const auto& [name, text] : readings) {
        Edit(name)->setText(text);
    }
    Find<QPushButton>("RollsWorkOut")->click();
    EXPECT_EQ(Edit("MeasuredZ1")->text(), "-15.00000");
    EXPECT_EQ(Edit("MeasuredZ2")->text(), "-65.00000");
    EXPECT_TRUE(Label("CorrectionNote")->text().startsWith("Angle corrected: measured 1:19.6078"))
        << Label("CorrectionNote")->text().toStdString();
    Find<QGroupBox>("Correction")->setChecked(false);
    EXPECT_FALSE(Program().contains("Angle corrected"));
    EXPECT_TRUE(Label("CorrectionNote")->text().isEmpty());
}

TEST_F(MachineTest, TheSocketBoresTheTaperAndTakesFacingAndTheCylinderAway)
{
    Folder.Write("Data.ini", "[Quillbrook]\nStartpointX=40\nTaperSize=3\nCylinder=1\nRoughingDOC=1\n"
                             "NumberofFooterLines=1\nFooterLine0=M2\n");
    Open();
    auto* box = Find<QGroupBox>("Socket");
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(Find<QWidget>("SocketFields")->isVisible());
    EXPECT_TRUE(Program().contains("(Facing End of work"));
    box->setChecked(true);
    EXPECT_TRUE(Find<QWidget>("SocketFields")->isVisible());
    EXPECT_FALSE(Check("Faced")->isEnabled());
    EXPECT_FALSE(Check("Cylinder")->isEnabled());
    EXPECT_FALSE(Edit("CylinderX")->isEnabled());
    EXPECT_EQ(Find<QComboBox>("TipOrientation")->currentText(), "2");
    EXPECT_FALSE(Program().contains("(Facing End of work"));
    EXPECT_TRUE(Program().contains("(Bore Roughing Loop 1 )\nG00 X17.3800 Z1.0000\nG01 X17.3800 Z0.0000\n"))
        << Program().toStdString();

    auto* view = Find<ToolpathView>("ToolpathView");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !Form->CheckPending() && view->Shown() && view->Shown()->Stock && view->Shown()->Stock->Bore; },
        5000));
    EXPECT_EQ(view->Shown()->Verdict(), CheckVerdict::Clean);

    Edit("PilotDiameter")->setText("20");
    EXPECT_TRUE(Find<QLabel>("ErrorLine")->text().startsWith("Pilot Hole Diameter:"))
        << Find<QLabel>("ErrorLine")->text().toStdString();
    Edit("PilotDiameter")->setText("16");
    const ProgramInputs before = Form->ReadInputs();
    EXPECT_TRUE(before.Job.Internal());
    Close();
    EXPECT_NE(ReadBytes(Folder.Path() / "Data.ini").find("[Job]\nKind=Internal\n"), std::string::npos);
    Open();
    EXPECT_EQ(Form->ReadInputs(), before);
    EXPECT_FALSE(Check("Faced")->isEnabled());

    Find<QGroupBox>("Socket")->setChecked(false);
    EXPECT_TRUE(Check("Cylinder")->isEnabled());
    EXPECT_TRUE(Edit("CylinderX")->isEnabled());
    EXPECT_EQ(Find<QComboBox>("TipOrientation")->currentText(), "3");
}

} // namespace

} // namespace tapergcode
