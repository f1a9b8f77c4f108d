// Between the controls and the generator's input snapshot.
#include "RadioGroup.h"
#include "Taper.h"
#include "catalogue/TextLines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace {

std::string Text(const QLineEdit* edit) { return edit->text().toStdString(); }

// Header and footer lines are the text's logical lines, whatever the area's
// width: G-code must not depend on where a window wraps a line.
std::vector<std::string> Lines(const QPlainTextEdit* area) { return SplitTextLines(area->toPlainText().toStdString()); }

void SetLines(QPlainTextEdit* area, const std::vector<std::string>& lines)
{
    area->setPlainText(QString::fromStdString(JoinTextLines(lines)));
}

} // namespace

ProgramInputs TTaperForm::ReadInputs() const
{
    ProgramInputs inputs;
    inputs.NumberLines = NumberLines->isChecked();
    inputs.LineNumberIncrement = Text(LineNumberIncrement);
    inputs.HideComments = HideComments->isChecked();
    inputs.Units = Units->ItemIndex();
    inputs.MeasurementMode = MeasurementMode->ItemIndex();
    inputs.FeedRateMode = FeedRateMode->ItemIndex();
    inputs.TaperSize = TaperComboBox->currentIndex();
    inputs.Waypoint = Waypoint->isChecked();
    inputs.WaypointX = Text(WaypointX);
    inputs.WaypointZ = Text(WaypointZ);
    inputs.StartpointX = Text(StartpointX);
    inputs.StartpointZ = Text(StartpointZ);
    inputs.ClearanceX = Text(ClearanceX);
    inputs.ClearanceZ = Text(ClearanceZ);
    inputs.Faced = Faced->isChecked();
    inputs.FaceZ = Text(FaceZ);
    inputs.Cylinder = Cylinder->isChecked();
    inputs.CylinderX = Text(CylinderX);
    inputs.CylinderZ = Text(CylinderZ);
    inputs.Feedrate = Text(Feedrate);
    inputs.RoughingDOC = Text(RoughingDOC);
    inputs.FinishDOC = Text(FinishDOC);
    inputs.HeaderLines = Lines(Header);
    inputs.FooterLines = Lines(Footer);
    inputs.DecimalSeparator = QLocale::system().decimalPoint().toStdString();
    return inputs;
}

void TTaperForm::ApplyInputs(const ProgramInputs& inputs)
{
    // Restoring is not editing: no handler runs, so nothing is regenerated
    // with half the inputs restored.
    const QList<QWidget*> controls = centralWidget()->findChildren<QWidget*>();
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (QWidget* control : controls) {
        blockers.push_back(std::make_unique<QSignalBlocker>(control));
    }

    NumberLines->setChecked(inputs.NumberLines);
    LineNumberIncrement->setText(QString::fromStdString(inputs.LineNumberIncrement));
    HideComments->setChecked(inputs.HideComments);
    Units->SetItemIndex(inputs.Units);
    MeasurementMode->SetItemIndex(inputs.MeasurementMode);
    FeedRateMode->SetItemIndex(inputs.FeedRateMode);
    TaperComboBox->setCurrentIndex(SelectableTaperIndex(inputs.TaperSize, TaperComboBox->count()));
    Waypoint->setChecked(inputs.Waypoint);
    WaypointX->setText(QString::fromStdString(inputs.WaypointX));
    WaypointZ->setText(QString::fromStdString(inputs.WaypointZ));
    StartpointX->setText(QString::fromStdString(inputs.StartpointX));
    StartpointZ->setText(QString::fromStdString(inputs.StartpointZ));
    ClearanceX->setText(QString::fromStdString(inputs.ClearanceX));
    ClearanceZ->setText(QString::fromStdString(inputs.ClearanceZ));
    Faced->setChecked(inputs.Faced);
    FaceZ->setText(QString::fromStdString(inputs.FaceZ));
    Cylinder->setChecked(inputs.Cylinder);
    CylinderX->setText(QString::fromStdString(inputs.CylinderX));
    CylinderZ->setText(QString::fromStdString(inputs.CylinderZ));
    Feedrate->setText(QString::fromStdString(inputs.Feedrate));
    RoughingDOC->setText(QString::fromStdString(inputs.RoughingDOC));
    FinishDOC->setText(QString::fromStdString(inputs.FinishDOC));
    SetLines(Header, inputs.HeaderLines);
    SetLines(Footer, inputs.FooterLines);
}
