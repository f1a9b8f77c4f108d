// The form's side of the toolpath panel: every program shown is read back,
// run over the bar and checked, and the panel follows the program text's
// cursor both ways.
#include "toolpath/CheckReport.h"
#include "ui/Taper.h"
#include "ui/ToolpathPanel.h"
#include "ui/ToolpathView.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

namespace tapergcode {

namespace {

// The panel's width at a first start, beside the form's own design width.
constexpr int DefaultPanelWidth = 420;

// How long typing in the program text must pause before it is checked again.
constexpr int HandEditPauseMs = 300;

} // namespace

void TTaperForm::BuildToolpathPanel()
{
    Toolpath_ = new ToolpathPanel(this);
    addDockWidget(Qt::RightDockWidgetArea, Toolpath_);
    ToolpathView1 = Toolpath_->toggleViewAction();
    ToolpathView1->setObjectName("ToolpathView1");
    ToolpathView1->setText("&Toolpath");

    Background_ = new BackgroundProgram(this);
    connect(Background_, &BackgroundProgram::Ready, this, &TTaperForm::ShowBuiltProgram);

    HandEditPause_ = new QTimer(this);
    HandEditPause_->setSingleShot(true);
    HandEditPause_->setInterval(HandEditPauseMs);
    connect(HandEditPause_, &QTimer::timeout, this, &TTaperForm::CheckShownProgram);
}

void TTaperForm::ConnectToolpathPanel()
{
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        if (!WritingProgram_) {
            HandEdited_ = true;
            HandEditPause_->start();
        }
    });
    connect(Memo1, &QPlainTextEdit::cursorPositionChanged, this,
            [this] { Toolpath_->SetCurrentLine(Memo1->textCursor().blockNumber()); });
    connect(Toolpath_, &ToolpathPanel::LineChosen, this, &TTaperForm::ShowProgramLine);
    connect(Toolpath_, &ToolpathPanel::RapidRateEdited, this, &TTaperForm::CheckShownProgram);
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
    CheckProgram(Memo1->toPlainText().toStdString(), ReadInputs());
}

double TTaperForm::RapidRate(const ProgramInputs& inputs) const
{
    return ReadRapidRate(Toolpath_->RapidRateText().toStdString(), inputs.DecimalSeparator).Value;
}

AxisRapidRates TTaperForm::AxisRates(const ProgramInputs& inputs) const
{
    return ReadAxisRapidRates(ToolpathSettings_.RapidRateX, ToolpathSettings_.RapidRateZ, inputs.DecimalSeparator);
}

void TTaperForm::CheckProgram(std::string_view text, const ProgramInputs& inputs)
{
    const double rapidRate = RapidRate(inputs);
    ShowCheck(std::make_shared<const ToolpathCheck>(
                  CheckProgramText(text, inputs, Tapers, rapidRate, std::nullopt, AxisRates(inputs))),
              rapidRate);
}

void TTaperForm::ShowCheck(std::shared_ptr<const ToolpathCheck> check, double rapidRate)
{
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
    Toolpath_->ShowCheck(std::move(check), rapidRate);
    Toolpath_->SetCurrentLine(Memo1->textCursor().blockNumber());
}

void TTaperForm::ShowProgramText(const std::string& text)
{
    // Laying out the same text again would only cost time.
    if (text == ShownProgram_ && !HandEdited_) {
        return;
    }
    WritingProgram_ = true;
    Memo1->setPlainText(QString::fromStdString(text));
    WritingProgram_ = false;
    ShownProgram_ = text;
    HandEdited_ = false;
}

void TTaperForm::ShowBuiltProgram(const BackgroundProgram::Result& result)
{
    // The text area deletes a document of its own when it takes another;
    // one built here is the window's to delete.
    QTextDocument* previous = Memo1->document();
    const bool builtHere = previous->parent() == Memo1;
    result.Document->setParent(Memo1);
    WritingProgram_ = true;
    if (builtHere) {
        // The shown program lets go of its memory before the new one is laid
        // out (the text area makes a layout for every line it takes), so the
        // two are never held at once; an empty document stands in between.
        if (!GapDocument_) {
            GapDocument_ = new QTextDocument(this);
            GapDocument_->setDocumentLayout(new QPlainTextDocumentLayout(GapDocument_));
        }
        Memo1->setDocument(GapDocument_);
        previous->clear();
        previous->deleteLater();
    }
    Memo1->setDocument(result.Document);
    WritingProgram_ = false;
    ShownProgram_ = result.Text;
    HandEdited_ = false;
    QTextCursor top = Memo1->textCursor();
    top.movePosition(QTextCursor::Start);
    Memo1->setTextCursor(top);
    ShowCheck(result.Check, result.RapidRate);
}

void TTaperForm::FinishProgramText()
{
    Background_->Finish();
}

void TTaperForm::ShowProgramLine(int line)
{
    const QTextBlock block = Memo1->document()->findBlockByNumber(line);
    if (!block.isValid()) {
        return;
    }
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    Memo1->setTextCursor(cursor);
    Memo1->ensureCursorVisible();
    Memo1->setFocus();
}

QStringList TTaperForm::ReasonsNotToSave()
{
    // The check of the text as it stands, hand edits included.
    if (HandEditPause_->isActive()) {
        HandEditPause_->stop();
        CheckShownProgram();
    }
    QStringList reasons;
    if (!ErrorLine->isHidden()) {
        reasons << "The generation stopped early: " + ErrorLine->text();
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
