#include "ui/Taper.h"

#include "catalogue/CatalogueLoader.h"
#include "generator/GenerateGCode.h"
#include "generator/NumericInputs.h"
#include "settings/SettingsStore.h"
#include "text/TextLines.h"
#include "ui/ProgramEditor.h"
#include "ui/RadioGroup.h"
#include "ui/SettingsFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTimer>

namespace tapergcode {

namespace {

// How long the status bar says the numbers were not converted.
constexpr int UnitsNoticeMs = 10000;

// The program as the program area shows it: the lines joined by LF, written
// straight into one text as the generator hands them over.
struct AreaText {
    GenerationResult Result;
    std::string Text;
};

AreaText GenerateAreaText(const ProgramInputs& inputs, const TaperCatalogue& tapers)
{
    AreaText area;
    bool first = true;
    area.Result = GenerateGCode(inputs, tapers, [&](std::string_view line) {
        if (!first) {
            area.Text += '\n';
        }
        first = false;
        area.Text.append(line);
    });
    return area;
}

} // namespace

TTaperForm::TTaperForm(TaperFormOptions options, QWidget* parent) : QMainWindow(parent), Options_(std::move(options))
{
    BuildControls();
    BuildMenu();
    SizeAndCentre();
    ApplyDesignValues();
    FormCreate();
}

TTaperForm::~TTaperForm()
{
    FormDestroy();
}

void TTaperForm::FormCreate()
{
    // Every start-up step runs even when an earlier one failed, so the window
    // is always fully usable. The program is generated once, after every
    // input is restored and every enabling rule applied.
    StartingUp_ = true;
    const CatalogueLoadResult catalogue = LoadCatalogueFile(Options_.CataloguePath.toStdString());
    Tapers = catalogue.Tapers;
    if (catalogue.Warning) {
        ReportError(QString::fromStdString(*catalogue.Warning));
    }
    if (catalogue.Error) {
        ReportError(QString::fromStdString(*catalogue.Error));
    }
    FillTaperList();
    LoadSettings();
    NumberLinesClick();
    WaypointClick();
    FacedClick();
    CylinderClick();
    GenerateGCode();
    ConnectInputs();
    StartingUp_ = false;
}

void TTaperForm::FillTaperList()
{
    TaperComboBox->clear();
    for (const taper& entry : Tapers.Entries()) {
        TaperComboBox->addItem(QString::fromStdString(entry.Name));
    }
}

void TTaperForm::LoadSettings()
{
    const bool firstStart = !QFileInfo::exists(Options_.SettingsPath);
    const SettingsLoadResult settings = LoadSettingsFile(Options_.SettingsPath.toStdString());
    if (settings.Error) {
        ReportError(QString::fromStdString(*settings.Error));
    }
    ApplyInputs(firstStart ? WithDecimalSeparator(settings.Inputs, QLocale().decimalPoint().toStdString())
                           : settings.Inputs);
    RestoreToolpathPanel(settings.Toolpath);
    RestorePlacement(settings.Placement);
}

void TTaperForm::ConnectInputs()
{
    connect(NumberLines, &QCheckBox::toggled, this, &TTaperForm::NumberLinesClick);
    connect(LineNumberIncrement, &QLineEdit::textChanged, this, &TTaperForm::UnitsClick);
    connect(HideComments, &QCheckBox::toggled, this, &TTaperForm::UnitsClick);
    for (RadioGroup* group : {Units, MeasurementMode, FeedRateMode}) {
        connect(group, &RadioGroup::Clicked, this, &TTaperForm::UnitsClick);
    }
    // The numbers stay as typed, as they always have: say so, so a 30 mm bar
    // does not become a 30-inch one unnoticed.
    connect(Units, &RadioGroup::Clicked, this, [this] {
        statusBar()->showMessage(
            QString("Units are now %1: the numbers were not converted. Check every length and the feed.")
                .arg(Units->ItemIndex() == 0 ? "millimetres" : "inches"),
            UnitsNoticeMs);
    });
    connect(TaperComboBox, &QComboBox::activated, this, &TTaperForm::UnitsClick);
    connect(Waypoint, &QCheckBox::toggled, this, &TTaperForm::WaypointClick);
    for (QLineEdit* edit : {WaypointX, WaypointZ, StartpointX, StartpointZ}) {
        connect(edit, &QLineEdit::textChanged, this, &TTaperForm::UnitsClick);
    }
    connect(ClearanceX, &QLineEdit::textChanged, this, &TTaperForm::ClearanceXChange);
    connect(ClearanceZ, &QLineEdit::textChanged, this, &TTaperForm::UnitsClick);
    connect(Faced, &QCheckBox::toggled, this, &TTaperForm::FacedClick);
    connect(FaceZ, &QLineEdit::textChanged, this, &TTaperForm::UnitsClick);
    // Cylinder's click has been connected since the window was built.
    for (QLineEdit* edit : {CylinderX, CylinderZ, Feedrate, RoughingDOC, FinishDOC}) {
        connect(edit, &QLineEdit::textChanged, this, &TTaperForm::UnitsClick);
    }
    connect(Header, &QPlainTextEdit::textChanged, this, &TTaperForm::UnitsClick);
    connect(Footer, &QPlainTextEdit::textChanged, this, &TTaperForm::UnitsClick);
    connect(ControllerList, &QComboBox::activated, this, &TTaperForm::ControllerChange);
    connect(OneAxisRapids, &QCheckBox::toggled, this, &TTaperForm::UnitsClick);
    ConnectToolpathPanel();
}

void TTaperForm::GenerateGCode()
{
    const ProgramInputs inputs = ReadInputs();
    AreaText area = GenerateAreaText(inputs, Tapers);
    GenerationWarnings_ = area.Result.Warnings;
    Memo1->SetController(inputs.Machine.Dialect);
    auto text = std::make_shared<const std::string>(std::move(area.Text));
    ShowProgramText(text);
    CheckProgram(std::move(text), inputs);
    // An error of a generation is shown beside the text, never in a box: a
    // box would take the keys typed after it, and a depth passes through 0
    // on its way to 0.05.
    ShowGenerationError(area.Result);
    MarkNumericFields(inputs);
    ShowTaperData(inputs);
}

void TTaperForm::SwitchInputs(bool enabled, std::initializer_list<QLabel*> labels,
                              std::initializer_list<QLineEdit*> edits)
{
    for (QLabel* label : labels) {
        label->setEnabled(enabled);
    }
    for (QLineEdit* edit : edits) {
        edit->setEnabled(enabled);
    }
    // Start-up applies every rule first and generates once after them.
    if (!StartingUp_) {
        GenerateGCode();
    }
}

void TTaperForm::NumberLinesClick()
{
    SwitchInputs(NumberLines->isChecked(), {Label5}, {LineNumberIncrement});
}

void TTaperForm::WaypointClick()
{
    SwitchInputs(Waypoint->isChecked(), {Label1}, {WaypointX, WaypointZ});
}

void TTaperForm::UnitsClick()
{
    GenerateGCode();
}

void TTaperForm::ClearanceXChange()
{
    // The Z clearance follows the X clearance; its own change regenerates.
    // When it already holds the same text nothing changes there, so the
    // program is rebuilt here, or it would keep the old X clearance.
    if (ClearanceZ->text() == ClearanceX->text()) {
        UnitsClick();
        return;
    }
    ClearanceZ->setText(ClearanceX->text());
}

void TTaperForm::FacedClick()
{
    // The face position is an input only while the bar is not yet faced.
    SwitchInputs(!Faced->isChecked(), {Label12}, {FaceZ});
}

void TTaperForm::CylinderClick()
{
    SwitchInputs(Cylinder->isChecked(), {}, {CylinderX, CylinderZ});
}

void TTaperForm::SaveSettings()
{
    if (const auto error =
            SaveSettingsFile(Options_.SettingsPath, ReadInputs(), CurrentToolpathSettings(), CurrentPlacement())) {
        ReportError(*error);
    }
}

void TTaperForm::FormDestroy()
{
    if (Destroyed_) {
        return;
    }
    Destroyed_ = true;
    SaveSettings();
    Tapers.Clear();
}

void TTaperForm::closeEvent(QCloseEvent* event)
{
    FormDestroy();
    event->accept();
}

void TTaperForm::ReportError(const QString& message)
{
    if (Options_.ReportError) {
        Options_.ReportError(message);
    }
}

} // namespace tapergcode
