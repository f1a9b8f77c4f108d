#include "ui/ToolpathPanel.h"

#include "generator/GenerateGCode.h"

#include "toolpath/CheckReport.h"
#include "ui/Tones.h"
#include "ui/ToolpathView.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace tapergcode {

namespace {

// The most findings and notes listed; a program that has more is wrong
// everywhere, and the first ones say so.
constexpr int MostListed = 200;
constexpr int MostNotesInSummary = 5;

QString FindingDescription(const Finding& finding, bool inches)
{
    QString text = QString::fromStdString(FindingText(finding, inches));
    if (finding.Kind == FindingKind::BarThinnerThanPart) {
        text += QString(": ") + BarTooThinAdvice;
    }
    return text;
}

} // namespace

ToolpathPanel::ToolpathPanel(QWidget* parent) : QDockWidget(tr("Toolpath"), parent)
{
    setObjectName("ToolpathDock");
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    auto* content = new QWidget(this);
    View_ = new ToolpathView(content);
    View_->setObjectName("ToolpathView");
    StretchX_ = new QCheckBox(tr("Stretch X"), content);
    StretchX_->setObjectName("StretchX");
    StretchX_->setToolTip(tr("Draw X larger than Z so a long, thin taper can be read"));
    auto* rapidLabel = new QLabel(tr("Rapid rate mm/min"), content);
    rapidLabel->setObjectName("RapidRateLabel");
    RapidRate_ = new QLineEdit(QString::fromStdString(ToolpathSettings().RapidRate), content);
    RapidRate_->setObjectName("RapidRate");
    RapidRate_->setMaximumWidth(80);
    // Room for a rate of five digits however narrow the panel.
    RapidRate_->setMinimumWidth(RapidRate_->fontMetrics().horizontalAdvance("00000") + 10);
    rapidLabel->setBuddy(RapidRate_);
    RapidRate_->setAccessibleName(rapidLabel->text());
    Summary_ = new QLabel(content);
    Summary_->setObjectName("ToolpathSummary");
    Summary_->setWordWrap(true);
    Summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    CheckList_ = new QListWidget(content);
    CheckList_->setObjectName("CheckList");
    CheckList_->setAccessibleName(tr("Toolpath check"));
    CheckList_->setMaximumHeight(110);
    CheckList_->setWordWrap(true);

    auto* options = new QHBoxLayout;
    options->addWidget(StretchX_);
    options->addStretch();
    options->addWidget(rapidLabel);
    options->addWidget(RapidRate_);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(View_, 1);
    layout->addLayout(options);
    layout->addWidget(Summary_);
    layout->addWidget(CheckList_);
    setWidget(content);

    connect(View_, &ToolpathView::MoveClicked, this, &ToolpathPanel::LineChosen);
    connect(StretchX_, &QCheckBox::toggled, View_, &ToolpathView::SetStretchX);
    connect(RapidRate_, &QLineEdit::textChanged, this, &ToolpathPanel::RapidRateEdited);
    connect(RapidRate_, &QLineEdit::textChanged, this, &ToolpathPanel::SettingsEdited);
    connect(StretchX_, &QCheckBox::toggled, this, &ToolpathPanel::SettingsEdited);
    connect(CheckList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int line = item->data(Qt::UserRole).toInt();
        if (line >= 0) {
            emit LineChosen(line);
        }
    });
}

void ToolpathPanel::ShowCheck(std::shared_ptr<const ToolpathCheck> check, double rapidRate)
{
    QStringList summary;
    for (const std::string& line : SummaryLines(check->Summary, rapidRate, check->Inches)) {
        summary << QString::fromStdString(line);
    }
    const auto& notes = check->Program.Notes;
    if (!notes.empty()) {
        QStringList words;
        for (std::size_t i = 0; i < notes.size() && i < MostNotesInSummary; ++i) {
            words << tr("%1 (line %2)").arg(QString::fromStdString(notes[i].Word)).arg(notes[i].Line + 1);
        }
        const std::size_t listed = std::min(notes.size(), static_cast<std::size_t>(MostNotesInSummary));
        if (check->Program.NoteCount > listed) {
            words << tr("%1 more").arg(check->Program.NoteCount - listed);
        }
        summary << tr("Not drawn: %1").arg(words.join(", "));
    }
    if (check->CheckedBlockSkip) {
        summary << tr("Checked with Block Skip off and on");
    }
    Summary_->setText(summary.join('\n'));
    Summary_->setEnabled(true);

    CheckList_->clear();
    const auto add = [&](const QString& text, std::size_t line, Tone tone) {
        auto* item = new QListWidgetItem(text, CheckList_);
        item->setData(Qt::UserRole, line == RadiusProfile::NoLine ? -1 : static_cast<int>(line));
        item->setForeground(ToneColour(palette(), tone));
    };
    if (!check->Stock) {
        add(tr("No part to check against: %1").arg(QString::fromStdString(check->StockError.value_or(""))),
            RadiusProfile::NoLine, Tone::NotChecked);
    }
    if (check->NotChecked) {
        add(QString::fromStdString(NotCheckedText(*check->NotChecked)), check->NotChecked->Line, Tone::NotChecked);
    }
    if (check->Program.Returned) {
        // Said, not warned: a return is how a program may end.
        add(QString::fromStdString(ReturnText(*check->Program.Returned)), check->Program.Returned->Line,
            Tone::NotChecked);
    }
    const auto& findings = check->Cutting.Findings;
    for (std::size_t i = 0; i < findings.size() && i < MostListed; ++i) {
        add(FindingDescription(findings[i], check->Inches), findings[i].Line, Tone::Error);
    }
    if (findings.size() > MostListed) {
        add(tr("... and %1 more").arg(findings.size() - MostListed), RadiusProfile::NoLine, Tone::Error);
    }
    if (check->Verdict() == CheckVerdict::Clean) {
        // Green only when nothing else is to be said.
        add(QString::fromUtf8(CleanCheckText), RadiusProfile::NoLine,
            check->HasWarnings() ? Tone::Warning : Tone::Clean);
    }
    for (const ProgramWarning& warning : check->Program.Warnings) {
        add(QString::fromStdString(WarningText(warning)), warning.Line, Tone::Warning);
    }
    if (check->Program.WarningCount > check->Program.Warnings.size()) {
        add(tr("... and %1 more warnings").arg(check->Program.WarningCount - check->Program.Warnings.size()),
            RadiusProfile::NoLine, Tone::Warning);
    }
    for (const std::string& warning : check->InputWarnings) {
        add(QString::fromStdString(warning), RadiusProfile::NoLine, Tone::Warning);
    }
    View_->ShowCheck(std::move(check));
}

void ToolpathPanel::ShowChecking()
{
    // The old summary stays, greyed: a text of another height would lay the
    // whole panel out anew at every key.
    Summary_->setEnabled(false);
    CheckList_->clear();
    auto* item = new QListWidgetItem(tr("Checking the program..."), CheckList_);
    item->setData(Qt::UserRole, -1);
    item->setForeground(ToneColour(palette(), Tone::NotChecked));
    View_->ShowCheck(nullptr);
}

void ToolpathPanel::SelectFinding(int line)
{
    for (int row = 0; row < CheckList_->count(); ++row) {
        QListWidgetItem* item = CheckList_->item(row);
        if (item->data(Qt::UserRole).toInt() == line) {
            CheckList_->setCurrentItem(item);
            CheckList_->scrollToItem(item);
            return;
        }
    }
}

void ToolpathPanel::SetCurrentLine(int line)
{
    View_->SetHighlightedLine(line);
}

void ToolpathPanel::ApplySettings(const ToolpathSettings& settings)
{
    const QSignalBlocker blocker(RapidRate_);
    RapidRate_->setText(QString::fromStdString(settings.RapidRate));
    StretchX_->setChecked(settings.StretchX);
}

void ToolpathPanel::StoreSettings(ToolpathSettings& settings) const
{
    settings.RapidRate = RapidRate_->text().toStdString();
    settings.StretchX = StretchX_->isChecked();
}

QString ToolpathPanel::RapidRateText() const
{
    return RapidRate_->text();
}

} // namespace tapergcode
