#include "ui/Taper.h"
#include "generator/CutParameters.h"

#include "catalogue/CatalogueLoader.h"
#include "generator/GenerateGCode.h"
#include "generator/NumberInputs.h"
#include "generator/SavedTaper.h"
#include "settings/SettingsStore.h"
#include "text/TextLines.h"
#include "ui/CorrectionGroup.h"
#include "ui/FrameGroup.h"
#include "ui/MachineGroup.h"
#include "ui/ProgramEditor.h"
#include "ui/RadioGroup.h"
#include "ui/SettingsFile.h"
#include "ui/SocketGroup.h"
#include "ui/ToolGroup.h"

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
#include <map>

namespace tapergcode {

namespace {

// How long the status bar says the numbers were not converted.

// How long the status bar names the settings read otherwise than written.
constexpr int SettingsNoticeMs = 30000;

// How long after the last change the settings are written.
constexpr int KeepSettingsPauseMs = 1000;

// The program as the program area shows it: the lines joined by LF, written
// straight into one text as the generator hands them over.
struct AreaText {
    GenerationResult Result;
    std::string Text;
};

AreaText GenerateAreaText(const Job& job)
{
    AreaText area;
    bool first = true;
    area.Result = GenerateGCode(job, [&](std::string_view line) {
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
    GiveFieldMnemonics();
    SizeAndCentre();
    ApplyDesignValues();
    FormCreate();
}

TTaperForm::~TTaperForm()
{
    FormDestroy();
    // The base class closes and hides the controls after this one is gone
    // (the panel then says it was hidden): nothing of theirs may reach it.
    for (QObject* child : findChildren<QObject*>()) {
        child->disconnect(this);
    }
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
    KeepSettingsPause_ = new QTimer(this);
    KeepSettingsPause_->setSingleShot(true);
    KeepSettingsPause_->setInterval(KeepSettingsPauseMs);
    connect(KeepSettingsPause_, &QTimer::timeout, this, [this] {
        const auto error = KeepSettings();
        if (error && *error != KeepSettingsError_) {
            statusBar()->showMessage(*error);
        }
        KeepSettingsError_ = error.value_or(QString());
    });

    // Where the settings are kept; until they are first kept there, a
    // read-only portable folder's own file is the starting point.
    QString readFrom = Options_.SettingsPath;
    if (!QFileInfo::exists(readFrom) && !Options_.StartingSettingsPath.isEmpty() &&
        QFileInfo::exists(Options_.StartingSettingsPath)) {
        readFrom = Options_.StartingSettingsPath;
    }
    const bool firstStart = !QFileInfo::exists(readFrom);
    const SettingsLoadResult settings = LoadSettingsFile(readFrom.toStdString());
    if (settings.Error) {
        ReportError(QString::fromStdString(*settings.Error));
    }
    ProgramInputs start =
        firstStart ? WithDecimalSeparator(settings.Inputs, QLocale().decimalPoint().toStdString()) : settings.Inputs;
    std::vector<std::string> notes = settings.Notes;
    if (auto note = SelectSavedTaper(start, Tapers)) {
        notes.push_back(*note);
    }
    ApplyInputs(start);
    RestoreToolpathPanel(settings.Toolpath);
    RestorePlacement(settings.Placement);
    RecentJobs_ = settings.RecentJobs;
    FillRecentJobs();
    ShowSettingsNotes(notes);
    RestoreCurrentJob(settings.CurrentJob);
    if (readFrom == Options_.SettingsPath && !firstStart && !settings.Error) {
        // As the file holds them: a value read otherwise than it is written
        // (a choice out of range) is written back as it is read.
        SavedValues_ =
            StoredValues(settings.Text, SettingsValues(settings.Inputs, settings.Toolpath, settings.Placement,
                                                       settings.RecentJobs, settings.CurrentJob));
    }
    // Said at once, while nothing is lost yet.
    if (const auto problem = SettingsPlaceProblem(Options_.SettingsPath)) {
        ReportError(QString("Your inputs cannot be kept between sessions: %1. They stay in the window while it "
                            "is open; keep them elsewhere with File > Save Job.")
                        .arg(*problem));
    }
}

void TTaperForm::ConnectInputs()
{
    connect(NumberLines, &QCheckBox::toggled, this, &TTaperForm::NumberLinesClick);
    connect(LineNumberIncrement, &QLineEdit::textChanged, this, &TTaperForm::UnitsClick);
    connect(HideComments, &QCheckBox::toggled, this, &TTaperForm::UnitsClick);
    // A 30 mm bar stays 30 mm across whatever the unit and the X mode.
    for (RadioGroup* group : {Units, MeasurementMode}) {
        connect(group, &RadioGroup::Clicked, this, &TTaperForm::ModesClick);
    }
    connect(FeedRateMode, &RadioGroup::Clicked, this, &TTaperForm::UnitsClick);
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
    connect(Machine_, &MachineGroup::ControllerChosen, this, &TTaperForm::ControllerChange);
    connect(Machine_, &MachineGroup::Edited, this, &TTaperForm::UnitsClick);
    connect(Tool_, &ToolGroup::Edited, this, &TTaperForm::UnitsClick);
    connect(RoughingPassesList, &QComboBox::activated, this, &TTaperForm::UnitsClick);
    connect(Frame_, &InputGroup::Edited, this, &TTaperForm::UnitsClick);
    connect(Correction_, &InputGroup::Edited, this, &TTaperForm::UnitsClick);
    ConnectSocket();
    ConnectToolpathPanel();
}

void TTaperForm::GenerateGCode()
{
    if (ApplyingJob_) {
        return; // once, when every input of the job is in
    }
    const ProgramInputs inputs = ReadInputs();
    auto job = std::make_shared<const Job>(ReadJob(inputs, Tapers));
    AreaText area = GenerateAreaText(*job);
    GenerationWarnings_ = area.Result.Warnings;
    Memo1->SetController(job->Machine.Dialect);
    auto text = std::make_shared<const std::string>(std::move(area.Text));
    ShownJob_ = job;
    ShownPart_ = DescribeFinishedShape(*job);
    ShowProgramText(text);
    CheckProgram(std::move(text));
    // An error of a generation is shown beside the text, never in a box: a
    // box would take the keys typed after it, and a depth passes through 0
    // on its way to 0.05.
    ShowGenerationError(area.Result);
    Tool_->ShowGaugeOffset(area.Result.GaugeOffsetX, job->Modes.DiameterMode);
    Correction_->ShowAngleCorrection(area.Result.AngleCorrected);
    MarkNumericFields(*job);
    ShowTaperData(*job);
    ShownModes_ = job->Modes;
    ShowTitle();
    KeepSettingsSoon();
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
    // The face position is an input only while the bar is not yet faced
    // (and a socket, bored in a faced bar, is not chosen).
    SwitchInputs(!Faced->isChecked() && !Socket_->isChecked(), {Label12}, {FaceZ});
}

void TTaperForm::CylinderClick()
{
    SwitchInputs(Cylinder->isChecked() && !Socket_->isChecked(), {}, {CylinderX, CylinderZ});
}

void TTaperForm::ShowSettingsNotes(const std::vector<std::string>& notes)
{
    if (notes.empty()) {
        return;
    }
    QStringList lines;
    for (const std::string& note : notes) {
        lines << QString::fromStdString(note);
    }
    statusBar()->setToolTip(lines.join('\n'));
    const QString notice = "Settings read otherwise than written: " + lines.join("; ");
    if (!isVisible()) {
        // The status bar hides the warning line under a message only if the
        // line is showing by then; before the window is, it would show
        // through it. The first show puts the notice up.
        PendingNotice_ = notice;
        return;
    }
    statusBar()->showMessage(notice, SettingsNoticeMs);
}

void TTaperForm::ShowPendingNotice()
{
    if (PendingNotice_) {
        statusBar()->showMessage(*PendingNotice_, SettingsNoticeMs);
        PendingNotice_.reset();
    }
}

namespace {

// A value whose bytes are no valid UTF-8 reaches a field with those bytes
// replaced: while the field still shows what was read, the file keeps its
// own bytes, and a line nobody touched is not rewritten.
void KeepBytesOfUntouchedValues(std::vector<IniValue>& now, const std::vector<IniValue>& saved)
{
    std::map<std::pair<std::string_view, std::string_view>, const std::string*> before;
    for (const IniValue& value : saved) {
        before[{value.Section, value.Key}] = &value.Value;
    }
    for (IniValue& value : now) {
        const auto old = before.find({value.Section, value.Key});
        if (old != before.end() && *old->second != value.Value &&
            QString::fromStdString(*old->second).toStdString() == value.Value) {
            value.Value = *old->second;
        }
    }
}

} // namespace

std::optional<QString> TTaperForm::KeepSettings()
{
    KeepSettingsPause_->stop();
    std::vector<IniValue> now = SettingsValues(ReadInputs(), CurrentToolpathSettings(), CurrentPlacement(), RecentJobs_,
                                               JobPath_.toStdString());
    KeepBytesOfUntouchedValues(now, SavedValues_);
    if (now == SavedValues_) {
        return std::nullopt; // nothing changed: another window's file is left alone
    }
    auto error = SaveSettingsFile(Options_.SettingsPath, SavedValues_, now);
    if (!error) {
        SavedValues_ = now;
    }
    return error;
}

void TTaperForm::KeepSettingsSoon()
{
    if (!StartingUp_ && !Destroyed_) {
        KeepSettingsPause_->start();
    }
}

void TTaperForm::FormDestroy()
{
    if (Destroyed_) {
        return;
    }
    Destroyed_ = true;
    if (const auto error = KeepSettings()) {
        ReportError(*error);
    }
    Tapers.Clear();
}

void TTaperForm::closeEvent(QCloseEvent* event)
{
    if (!Destroyed_) {
        if (const auto error = KeepSettings()) {
            // The operator may still keep the inputs elsewhere.
            if (Options_.Confirm &&
                !Options_.Confirm(this, *error + "\n\nThe inputs cannot be kept. Close all the same?\n"
                                                 "(No keeps the window open: File > Save Job keeps them elsewhere.)")) {
                event->ignore();
                return;
            }
        }
        Destroyed_ = true;
        Tapers.Clear();
    }
    event->accept();
}

void TTaperForm::ReportError(const QString& message)
{
    if (Options_.ReportError) {
        Options_.ReportError(message);
    }
}

} // namespace tapergcode
