// The form's side of the toolpath panel: every program shown is read back,
// run over the bar and checked, and the panel follows the program text's
// cursor both ways.
#include "Taper.h"
#include "ToolpathPanel.h"
#include "catalogue/LenientStrToFloat.h"
#include "generator/NumberFormat.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTimer>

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
    ToolpathView1->setText("Toolpath");

    HandEditPause_ = new QTimer(this);
    HandEditPause_->setSingleShot(true);
    HandEditPause_->setInterval(HandEditPauseMs);
    connect(HandEditPause_, &QTimer::timeout, this, &TTaperForm::CheckShownProgram);
}

void TTaperForm::ConnectToolpathPanel()
{
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        if (!WritingProgram_) {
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
        const int panelWidth = settings.ViewWidth > 0 ? settings.ViewWidth : DefaultPanelWidth;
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
    CheckProgram(Memo1->toPlainText().toStdString());
}

void TTaperForm::CheckProgram(std::string_view text)
{
    const ProgramInputs inputs = ReadInputs();
    double rapidRate = LenientStrToFloat(Toolpath_->RapidRateText().toStdString(), DefaultRapidRate,
                                         inputs.DecimalSeparator);
    if (!(rapidRate > 0)) {
        rapidRate = DefaultRapidRate;
    }
    auto check = std::make_shared<const ToolpathCheck>(CheckProgramText(text, inputs, Tapers, rapidRate));
    // The check's own warnings join the generation's in the status bar.
    CheckWarnings_.clear();
    for (const Finding& finding : check->Cutting.Findings) {
        if (finding.Kind == FindingKind::BarThinnerThanPart) {
            CheckWarnings_.push_back("The bar is thinner than the part by " + FormatNumber(finding.Depth, NumberPattern::Coordinate) +
                                     " mm on diameter: the taper cannot be cut from it. Check the start point X.");
        }
    }
    if (check->HasHazard()) {
        CheckWarnings_.push_back("The toolpath check found a rapid through the stock or a cut below the part: see "
                                 "the toolpath panel before running this program.");
    }
    ShowWarnings();
    Toolpath_->ShowCheck(std::move(check), rapidRate);
    Toolpath_->SetCurrentLine(Memo1->textCursor().blockNumber());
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
