// The form's side of the toolpath panel: every program shown is read back,
// run over the bar and checked, and the panel follows the program text's
// cursor both ways.
#include "generator/InputNotes.h"
#include "toolpath/CheckReport.h"
#include "ui/ProgramEditor.h"
#include "ui/Taper.h"
#include "ui/ToolpathPanel.h"
#include "ui/ToolpathView.h"

#include <QAction>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QResizeEvent>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QWindowStateChangeEvent>

#include <algorithm>

namespace tapergcode {

namespace {

// The panel's width at a first start, beside the form's own design width.
constexpr int DefaultPanelWidth = 420;

// How long typing in the program text must pause before it is checked again.
constexpr int HandEditPauseMs = 300;

// How long the status bar says a hand edit was set aside.
constexpr int SetAsideNoticeMs = 15000;

} // namespace

void TTaperForm::BuildToolpathPanel()
{
    Toolpath_ = new ToolpathPanel(this);
    addDockWidget(Qt::RightDockWidgetArea, Toolpath_);
    ToolpathView1 = Toolpath_->toggleViewAction();
    ToolpathView1->setObjectName("ToolpathView1");
    ToolpathView1->setText("&Toolpath");

    Checks_ = new CheckRunner(this);
    connect(Checks_, &CheckRunner::Ready, this, &TTaperForm::ShowCheck);

    HandEditPause_ = new QTimer(this);
    HandEditPause_->setSingleShot(true);
    HandEditPause_->setInterval(HandEditPauseMs);
    connect(HandEditPause_, &QTimer::timeout, this, &TTaperForm::CheckShownProgram);
}

void TTaperForm::ConnectToolpathPanel()
{
    connect(Memo1, &QsciScintilla::textChanged, this, [this] {
        if (!WritingProgram_) {
            // What was checked is no longer the text shown: its markers and
            // its findings go until the edit is checked, and a check still
            // running for the old text is never shown.
            if (!HandEditPause_->isActive()) {
                FirstCheck_.reset();
                Checks_->Forget();
                Memo1->ClearCheckMarkers();
                Toolpath_->ShowChecking();
            }
            HandEditPause_->start();
        }
    });
    connect(Memo1, &QsciScintilla::modificationChanged, this, &TTaperForm::ShowTitle);
    connect(Memo1, &QsciScintilla::cursorPositionChanged, this,
            [this](int line, int) { Toolpath_->SetCurrentLine(line); });
    // A marker in the margin is a finding: the same as a click on it in the list.
    connect(Memo1, &QsciScintilla::marginClicked, this, [this](int margin, int line, Qt::KeyboardModifiers) {
        if (margin == ProgramEditor::MarkerMargin) {
            Toolpath_->SelectFinding(line);
            ShowProgramLine(line);
        }
    });
    connect(Toolpath_, &ToolpathPanel::LineChosen, this, &TTaperForm::ShowProgramLine);
    connect(Toolpath_, &ToolpathPanel::RapidRateEdited, this, &TTaperForm::CheckShownProgram);
    connect(Toolpath_, &ToolpathPanel::SettingsEdited, this, &TTaperForm::KeepSettingsSoon);
    connect(Toolpath_, &QDockWidget::visibilityChanged, this, &TTaperForm::KeepSettingsSoon);
}

void TTaperForm::RestoreToolpathPanel(const ToolpathSettings& settings)
{
    ToolpathSettings_ = settings;
    Toolpath_->ApplySettings(settings);
    Toolpath_->setVisible(settings.ViewShown);
    if (settings.ViewShown) {
        // Never more than half the screen: a damaged value must not push the
        // inputs off it.
        const QScreen* screen = QGuiApplication::primaryScreen();
        const int widest = screen ? screen->availableGeometry().width() / 2 : DefaultPanelWidth;
        const int panelWidth = std::min(settings.ViewWidth > 0 ? settings.ViewWidth : DefaultPanelWidth, widest);
        resize(width() + panelWidth, height());
        resizeDocks({Toolpath_}, {panelWidth}, Qt::Horizontal);
        CentreOnScreen();
    }
}

void TTaperForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    ShowPendingNotice();
    if (!HeightShared_) {
        // Once, when the window first has its frame and size: the frame's
        // margins are known only now, and later the operator's own split
        // stands.
        HeightShared_ = true;
        FitOnScreen();
        ShareHeight();
    }
}

void TTaperForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || Toolpath_->isHidden() || Toolpath_->isFloating()) {
        return;
    }
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    const bool wasMaximized = change->oldState() & Qt::WindowMaximized;
    if (isMaximized() && !wasMaximized) {
        NormalPanelWidth_ = Toolpath_->width();
    } else if (!isMaximized() && wasMaximized && NormalPanelWidth_ > 0) {
        // Back to the width it had, once the window has its normal size.
        RestorePanelWidth_ = NormalPanelWidth_;
        resizeDocks({Toolpath_}, {RestorePanelWidth_}, Qt::Horizontal);
    }
}

void TTaperForm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (RestorePanelWidth_ > 0 && !isMaximized()) {
        // Restored from maximised: the panel as it was, not half the change.
        resizeDocks({Toolpath_}, {RestorePanelWidth_}, Qt::Horizontal);
        RestorePanelWidth_ = 0;
        return;
    }
    const int grown = event->size().width() - event->oldSize().width();
    if (!event->oldSize().isValid() || grown == 0 || Toolpath_->isHidden() || Toolpath_->isFloating()) {
        return;
    }
    // Half of what the window gains or loses goes to the panel, the other
    // half to the inputs and the program; the panel never takes more than
    // half the window.
    const int wanted = std::clamp(Toolpath_->width() + grown / 2, Toolpath_->minimumSizeHint().width(),
                                  std::max(Toolpath_->minimumSizeHint().width(), width() / 2));
    resizeDocks({Toolpath_}, {wanted}, Qt::Horizontal);
}

ToolpathSettings TTaperForm::CurrentToolpathSettings() const
{
    ToolpathSettings settings = ToolpathSettings_;
    Toolpath_->StoreSettings(settings);
    settings.ViewShown = !Toolpath_->isHidden();
    if (settings.ViewShown && !Toolpath_->isFloating()) {
        settings.ViewWidth = Toolpath_->width();
    }
    return settings;
}

void TTaperForm::CheckShownProgram()
{
    HandEditPause_->stop();
    // The generated text is shared with the check as it is; an edited one is
    // read out of the program area.
    CheckProgram(Memo1->EditedByHand() ? std::make_shared<const std::string>(Memo1->Program()) : ShownProgram_);
}

double TTaperForm::RapidRate(const ProgramInputs& inputs) const
{
    return ReadRapidRate(Toolpath_->RapidRateText().toStdString(), inputs.DecimalSeparator).Value;
}

AxisRapidRates TTaperForm::AxisRates(const ProgramInputs& inputs) const
{
    return ReadAxisRapidRates(ToolpathSettings_.RapidRateX, ToolpathSettings_.RapidRateZ, inputs.DecimalSeparator);
}

void TTaperForm::CheckProgram(std::shared_ptr<const std::string> text)
{
    const ProgramInputs inputs = ReadInputs(); // the rapid rates' decimal sign
    CheckRunner::Request request{std::move(text), ShownJob_, ShownPart_, RapidRate(inputs), AxisRates(inputs)};
    if (!Painted_ && !CheckRunner::CheckedAtOnce(request)) {
        FirstCheck_ = std::move(request);
        Memo1->ClearCheckMarkers();
        Toolpath_->ShowChecking();
        return;
    }
    FirstCheck_.reset();
    Checks_->Check(std::move(request));
    if (Checks_->Aside()) {
        Memo1->ClearCheckMarkers();
        Toolpath_->ShowChecking();
    }
}

void TTaperForm::ShowCheck(const CheckRunner::Result& result)
{
    const std::shared_ptr<const ToolpathCheck>& check = result.Check;
    // The check's own warnings join the generation's in the status bar.
    CheckWarnings_ = check->InputWarnings;
    if (const auto note =
            ReadRapidRate(Toolpath_->RapidRateText().toStdString(), QLocale().decimalPoint().toStdString()).Note) {
        CheckWarnings_.push_back(*note);
    }
    if (check->HasHazard()) {
        CheckWarnings_.push_back("The toolpath check found a rapid through the stock or a cut below the part: see "
                                 "the toolpath panel before running this program.");
    } else if (check->NotChecked) {
        CheckWarnings_.push_back(
            "The toolpath check could not follow this program: " + NotCheckedText(*check->NotChecked) + ".");
    }
    ShowWarnings();
    Memo1->ShowCheckMarkers(*check);
    Toolpath_->ShowCheck(check, result.RapidRate);
    int line = 0;
    int index = 0;
    Memo1->getCursorPosition(&line, &index);
    Toolpath_->SetCurrentLine(line);
}

void TTaperForm::ShowProgramText(std::shared_ptr<const std::string> text)
{
    // Laying out the same text again would only cost time (and move the caret).
    if (*text == *ShownProgram_ && !Memo1->EditedByHand()) {
        return;
    }
    WritingProgram_ = true;
    const bool setAside = Memo1->ShowProgram(*text);
    WritingProgram_ = false;
    ShownProgram_ = std::move(text);
    if (setAside) {
        ShowNotice(tr("The program edited by hand was replaced by the one for the new inputs: "
                      "Edit > Undo (Ctrl+Z) brings the edit back."),
                   SetAsideNoticeMs);
    }
}

void TTaperForm::ShowTitle()
{
    QString title = WindowTitle;
    if (!JobPath_.isEmpty()) {
        // "part* - ..." while the inputs differ from the job's file.
        const bool changed = JobInputs_ && ReadInputs() != *JobInputs_;
        title = QFileInfo(JobPath_).completeBaseName() + (changed ? "*" : "") + " - " + title;
    }
    if (Memo1->EditedByHand()) {
        title += " (program edited by hand)";
    }
    setWindowTitle(title);
}

void TTaperForm::FinishCheck()
{
    // The check of the text as it stands, hand edits included.
    if (HandEditPause_->isActive()) {
        CheckShownProgram();
    }
    StartFirstCheck();
    Checks_->Wait();
}

void TTaperForm::StartFirstCheck()
{
    Painted_ = true;
    if (FirstCheck_) {
        CheckRunner::Request request = std::move(*FirstCheck_);
        FirstCheck_.reset();
        Checks_->Check(std::move(request));
    }
}

bool TTaperForm::event(QEvent* event)
{
    if (event->type() == QEvent::Paint && !Painted_) {
        // After this frame is on the screen.
        QTimer::singleShot(0, this, &TTaperForm::StartFirstCheck);
    }
    return QMainWindow::event(event);
}

void TTaperForm::ShowProgramLine(int line)
{
    Memo1->SelectLine(line);
    Memo1->setFocus();
    Toolpath_->SetCurrentLine(line);
}

QStringList TTaperForm::ReasonsNotToSave()
{
    FinishCheck();
    QStringList reasons;
    if (!ErrorLine->isHidden()) {
        reasons << "The generation stopped early: " + ErrorLine->text();
    }
    // A number the machine would get otherwise than it was typed.
    QStringList notes;
    // The notes of the job the program to be saved was written from.
    for (const InputNote& note : ShownJob_->Notes) {
        notes << QString::fromStdString(note.Whole());
    }
    if (!notes.isEmpty()) {
        reasons << "Inputs are read otherwise than they show:\n" + notes.join("\n");
    }
    if (const ToolpathCheck* check = Toolpath_->View()->Shown()) {
        if (check->HasHazard()) {
            reasons << "The toolpath check found a rapid through the stock or a cut below the part.";
        } else if (check->NotChecked) {
            reasons << QString::fromStdString(
                "The toolpath check could not follow the program: " + NotCheckedText(*check->NotChecked) + ".");
        }
    }
    return reasons;
}

} // namespace tapergcode
