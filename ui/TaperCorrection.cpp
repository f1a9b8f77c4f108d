// A measured part's two diameters and the Z of each: the finishing cut is
// then turned to cancel the rate's error the machine made, and the group
// says by how much.
#include "generator/NumberInputs.h"
#include "ui/FoldingGroup.h"
#include "ui/Taper.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace tapergcode {

QWidget* TTaperForm::BuildCorrectionControls(QWidget* parent)
{
    const FoldingGroup group =
        MakeFoldingGroup("Measured part and set-over", "Correction",
                         "Ticked: two diameters measured on a part cut to the catalogue's rate, and the Z of each, "
                         "in the program's unit (radii in radius mode): the taper cycle turns about the gauge line to "
                         "cancel the machine's rate error; and the part's overall length between centres, for the "
                         "tailstock set-over the figures give. Cleared: no correction, the set-over for the taper's "
                         "length",
                         parent);
    CorrectionBox = group.Box;
    CorrectionFields = group.Fields;
    QGridLayout* grid = group.Grid;
    const auto field = [&](NumberField input, int row, int column) {
        return AddNumberField(group, NumberInputOf(input), row, column);
    };
    MeasuredZ1 = field(NumberField::MeasuredZ1, 0, 0);
    MeasuredD1 = field(NumberField::MeasuredD1, 0, 2);
    MeasuredZ2 = field(NumberField::MeasuredZ2, 1, 0);
    MeasuredD2 = field(NumberField::MeasuredD2, 1, 2);
    OverallLength = field(NumberField::OverallLength, 2, 0);
    CorrectionNote = new QLabel(CorrectionFields);
    CorrectionNote->setObjectName("CorrectionNote");
    CorrectionNote->setWordWrap(true);
    grid->addWidget(CorrectionNote, 3, 0, 1, 4);
    connect(CorrectionBox, &QGroupBox::toggled, this, &TTaperForm::UnitsClick);
    for (QLineEdit* edit : {MeasuredZ1, MeasuredD1, MeasuredZ2, MeasuredD2, OverallLength}) {
        connect(edit, &QLineEdit::textChanged, this, &TTaperForm::UnitsClick);
    }
    return CorrectionBox;
}

void TTaperForm::ReadCorrection(ProgramInputs& inputs) const
{
    // Cleared, the measurements stand in the fields but are not used.
    if (!CorrectionBox->isChecked()) {
        inputs.Tool.MeasuredZ1 = inputs.Tool.MeasuredD1 = inputs.Tool.MeasuredZ2 = inputs.Tool.MeasuredD2 = "";
        inputs.OverallLength.clear();
        return;
    }
    inputs.OverallLength = OverallLength->text().toStdString();
    inputs.Tool.MeasuredZ1 = MeasuredZ1->text().toStdString();
    inputs.Tool.MeasuredD1 = MeasuredD1->text().toStdString();
    inputs.Tool.MeasuredZ2 = MeasuredZ2->text().toStdString();
    inputs.Tool.MeasuredD2 = MeasuredD2->text().toStdString();
}

void TTaperForm::ApplyCorrection(const ProgramInputs& inputs)
{
    const std::pair<QLineEdit*, const std::string*> fields[] = {{MeasuredZ1, &inputs.Tool.MeasuredZ1},
                                                                {MeasuredD1, &inputs.Tool.MeasuredD1},
                                                                {MeasuredZ2, &inputs.Tool.MeasuredZ2},
                                                                {MeasuredD2, &inputs.Tool.MeasuredD2},
                                                                {OverallLength, &inputs.OverallLength}};
    bool any = false;
    for (const auto& [edit, text] : fields) {
        const QSignalBlocker blocker(edit);
        edit->setText(QString::fromStdString(*text));
        any = any || !text->empty();
    }
    const QSignalBlocker box(CorrectionBox);
    CorrectionBox->setChecked(any);
    CorrectionFields->setVisible(any);
}

void TTaperForm::ShowAngleCorrection(const std::optional<std::string>& text)
{
    const QString shown = text ? QString::fromStdString(*text) : QString();
    if (CorrectionNote->text() != shown) {
        CorrectionNote->setText(shown);
    }
}

} // namespace tapergcode
