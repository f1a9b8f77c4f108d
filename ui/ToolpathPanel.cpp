#include "ui/ToolpathPanel.h"

#include "toolpath/CheckReport.h"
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

// Red and green that read on a light and on a dark palette alike.
QColor CheckColour(const QPalette& palette, bool clean)
{
    const bool dark = palette.color(QPalette::Base).lightness() < 128;
    if (clean) {
        return dark ? QColor(120, 220, 120) : QColor(0, 120, 0);
    }
    return dark ? QColor(255, 120, 120) : QColor(190, 0, 0);
}

QString FindingDescription(const Finding& finding)
{
    QString text = QString::fromStdString(FindingText(finding));
    if (finding.Kind == FindingKind::BarThinnerThanPart) {
        text += QObject::tr(" mm: the bar's X is smaller than the part; choose a thicker bar");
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
    RapidRate_ = new QLineEdit(QString::fromStdString(ToolpathSettings().RapidRate), content);
    RapidRate_->setObjectName("RapidRate");
    RapidRate_->setMaximumWidth(80);
    rapidLabel->setBuddy(RapidRate_);
    Summary_ = new QLabel(content);
    Summary_->setObjectName("ToolpathSummary");
    Summary_->setWordWrap(true);
    Summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    CheckList_ = new QListWidget(content);
    CheckList_->setObjectName("CheckList");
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
    for (const std::string& line : SummaryLines(check->Summary, rapidRate)) {
        summary << QString::fromStdString(line);
    }
    const auto& notes = check->Program.Notes;
    if (!notes.empty()) {
        QStringList words;
        for (std::size_t i = 0; i < notes.size() && i < MostNotesInSummary; ++i) {
            words << tr("%1 (line %2)").arg(QString::fromStdString(notes[i].Word)).arg(notes[i].Line + 1);
        }
        if (notes.size() > MostNotesInSummary) {
            words << tr("%1 more").arg(notes.size() - MostNotesInSummary);
        }
        summary << tr("Not drawn: %1").arg(words.join(", "));
    }
    Summary_->setText(summary.join('\n'));

    CheckList_->clear();
    const auto add = [&](const QString& text, int line, bool clean) {
        auto* item = new QListWidgetItem(text, CheckList_);
        item->setData(Qt::UserRole, line);
        item->setForeground(CheckColour(palette(), clean));
    };
    if (!check->Stock) {
        add(tr("No part to check against: %1").arg(QString::fromStdString(check->StockError.value_or(""))), -1, false);
    } else if (check->Cutting.Incomplete) {
        add(tr("The path is too intricate to check to its end"), -1, false);
    }
    const auto& findings = check->Cutting.Findings;
    for (std::size_t i = 0; i < findings.size() && i < MostListed; ++i) {
        const Finding& finding = findings[i];
        add(FindingDescription(finding), finding.Line == RadiusProfile::NoLine ? -1 : static_cast<int>(finding.Line),
            false);
    }
    if (findings.size() > MostListed) {
        add(tr("... and %1 more").arg(findings.size() - MostListed), -1, false);
    }
    if (check->Stock && findings.empty() && !check->Cutting.Incomplete) {
        add(QString::fromUtf8(CleanCheckText), -1, true);
    }
    View_->ShowCheck(std::move(check));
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
