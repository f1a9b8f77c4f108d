// Job files: the inputs of one part, kept apart from Data.ini in a file of
// the same sections, opened and saved from the File menu, the last few
// listed under Recent Jobs.
#include "generator/NumberInputs.h"
#include "generator/SavedTaper.h"
#include "settings/RecentJobs.h"
#include "settings/SettingsStore.h"
#include "ui/AtomicSave.h"
#include "ui/Taper.h"
#include "ui/ToolpathPanel.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QStatusBar>

namespace tapergcode {

namespace {

// How long the status bar says a job was opened or saved.
constexpr int JobMessageMs = 8000;

QString Shown(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

} // namespace

void TTaperForm::OpenJob1Click()
{
    const QString folder = JobPath_.isEmpty() ? QDir::homePath() : QFileInfo(JobPath_).absolutePath();
    const QString path = Options_.AskOpenJob ? Options_.AskOpenJob(this, folder) : QString();
    if (!path.isEmpty()) {
        OpenJob(path);
    }
}

bool TTaperForm::OpenJob(const QString& path)
{
    if (!QFileInfo(path).isFile()) {
        ReportError(QString("Cannot open the job \"%1\": there is no such file.").arg(Shown(path)));
        return false;
    }
    const SettingsLoadResult job = LoadSettingsFile(path.toStdString());
    if (job.Error) {
        ReportError(QString::fromStdString(*job.Error));
        return false;
    }
    std::vector<std::string> notes = job.Notes;
    const ProgramInputs shown = JobAsShown(job.Inputs, notes);
    // Every input first, every enabling rule after, one generation at the end,
    // as at start-up.
    StartingUp_ = true;
    ApplyingJob_ = true; // the controls' own signals generate nothing meanwhile
    ApplyInputs(shown);
    NumberLinesClick();
    WaypointClick();
    FacedClick();
    CylinderClick();
    ToolpathSettings toolpath = CurrentToolpathSettings();
    toolpath.RapidRate = job.Toolpath.RapidRate;
    toolpath.StretchX = job.Toolpath.StretchX;
    toolpath.RapidRateX = job.Toolpath.RapidRateX;
    toolpath.RapidRateZ = job.Toolpath.RapidRateZ;
    ToolpathSettings_ = toolpath;
    Toolpath_->ApplySettings(toolpath);
    StartingUp_ = false;
    ApplyingJob_ = false;
    JobInputs_ = ReadInputs();
    RememberJob(path);
    GenerateGCode();
    ShowNotice(QString("Opened job %1").arg(Shown(path)), JobMessageMs);
    ShowSettingsNotes(notes);
    return true;
}

ProgramInputs TTaperForm::JobAsShown(ProgramInputs job, std::vector<std::string>& notes) const
{
    if (auto note = SelectSavedTaper(job, Tapers)) {
        notes.push_back(*note);
    }
    return WithDecimalSeparator(std::move(job), QLocale().decimalPoint().toStdString());
}

void TTaperForm::RestoreCurrentJob(const std::string& path)
{
    const QString job = QString::fromStdString(path);
    if (job.isEmpty() || !QFileInfo(job).isFile()) {
        return;
    }
    const SettingsLoadResult saved = LoadSettingsFile(path);
    if (saved.Error) {
        return;
    }
    std::vector<std::string> notes;
    // As it would show if opened now, the same window's state besides.
    ProgramInputs asOpened = JobAsShown(saved.Inputs, notes);
    asOpened.DecimalSeparator = QLocale().decimalPoint().toStdString();
    JobPath_ = QFileInfo(job).absoluteFilePath();
    JobInputs_ = asOpened;
    ShowTitle();
}

void TTaperForm::SaveJob1Click()
{
    const QString folder = JobPath_.isEmpty() ? QDir::homePath() : JobPath_;
    const QString path = Options_.AskSaveJob ? Options_.AskSaveJob(this, folder) : QString();
    if (path.isEmpty()) {
        return;
    }
    // The inputs and the toolpath view's settings; the window's place and
    // the recent jobs are no part of a job. Saved over a job file, each value
    // is written where it stands and everything else in the file is kept
    // (comments, keys and sections this tool does not know), in the file's
    // own encoding.
    QByteArray existing;
    if (QFile file(path); QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly)) {
        existing = file.readAll();
    }
    // Numbers with a decimal point, so that the job reads alike under every
    // region.
    const ProgramInputs inputs = ReadInputs();
    const std::string text = WriteSettingsText(std::string_view(existing.constData(), existing.size()),
                                               WithDecimalSeparator(inputs, "."), CurrentToolpathSettings());
    if (const auto reason = SaveWholeFile(path, QByteArray::fromStdString(text))) {
        ReportError(QString("Cannot create file \"%1\". %2").arg(Shown(path), *reason));
        return;
    }
    JobInputs_ = inputs;
    RememberJob(path);
    ShowNotice(QString("Saved job %1").arg(Shown(path)), JobMessageMs);
}

void TTaperForm::RememberJob(const QString& path)
{
    JobPath_ = QFileInfo(path).absoluteFilePath();
    RecentJobs_ = WithRecentJob(RecentJobs_, JobPath_.toStdString());
    FillRecentJobs();
    ShowTitle();
    KeepSettingsSoon();
}

void TTaperForm::FillRecentJobs()
{
    RecentJobs1->clear();
    for (std::size_t i = 0; i < RecentJobs_.size(); ++i) {
        const QString path = QString::fromStdString(RecentJobs_[i]);
        // "&1 part.taperjob": a digit to pick it by key, the folder in the tooltip.
        QAction* action = RecentJobs1->addAction(QString("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
        action->setToolTip(Shown(path));
        action->setStatusTip(Shown(path));
        connect(action, &QAction::triggered, this, [this, path] { OpenJob(path); });
    }
    RecentJobs1->setEnabled(!RecentJobs_.empty());
}

} // namespace tapergcode
