// A measured part's two diameters and the Z of each: the finishing cut is
// then turned to cancel the rate's error the machine made, and the group
// says by how much.
#include "generator/AngleCorrection.h"
#include "generator/NumberInputs.h"
#include "text/TypedNumber.h"
#include "ui/FoldingGroup.h"
#include "ui/Taper.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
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
    // Over two rolls: the readings worked out into the two diameters and
    // their Z above, which the job keeps.
    const auto reading = [&](const char* name, const char* caption, const char* tip, int row, int column) {
        return AddCaptionedField(group, name, caption, row, column, tip);
    };
    RollM1 = reading("RollM1", "Over rolls M1", "The micrometer over the rolls on the first blocks", 3, 0);
    RollH1 = reading("RollH1", "Blocks H1", "The first blocks' height above the plate the part stands on", 3, 2);
    RollM2 = reading("RollM2", "Over rolls M2", "The micrometer over the rolls on the second blocks", 4, 0);
    RollH2 = reading("RollH2", "Blocks H2", "The second blocks' height", 4, 2);
    RollW = reading("RollW", "Rolls W", "The rolls' diameter", 5, 0);
    auto* workOut = new QPushButton("Work out Z and D", CorrectionFields);
    workOut->setObjectName("RollsWorkOut");
    workOut->setToolTip("tan a = (M2 - M1) / (2 (H2 - H1)); each diameter M - W (1 + 1/cos a) at its roll's centre, "
                        "H + W/2 above the end face the shank stands on");
    grid->addWidget(workOut, 5, 2, 1, 2);
    connect(workOut, &QPushButton::clicked, this, &TTaperForm::WorkOutOverRolls);
    CorrectionNote = new QLabel(CorrectionFields);
    CorrectionNote->setObjectName("CorrectionNote");
    CorrectionNote->setWordWrap(true);
    grid->addWidget(CorrectionNote, 6, 0, 1, 4);
    connect(CorrectionBox, &QGroupBox::toggled, this, &TTaperForm::UnitsClick);
    for (QLineEdit* edit : {MeasuredZ1, MeasuredD1, MeasuredZ2, MeasuredD2, OverallLength}) {
        connect(edit, &QLineEdit::textChanged, this, &TTaperForm::UnitsClick);
    }
    return CorrectionBox;
}

void TTaperForm::WorkOutOverRolls()
{
    const std::string separator = QLocale().decimalPoint().toStdString();
    double values[5];
    QLineEdit* const fields[] = {RollM1, RollH1, RollM2, RollH2, RollW};
    for (int i = 0; i < 5; ++i) {
        const tapergcode::TypedNumber typed = ReadTypedNumber(fields[i]->text().toStdString(), 0, separator);
        if (fields[i]->text().trimmed().isEmpty() || typed.Number.How != LenientReading::Clean) {
            CorrectionNote->setText(QString("%1: type the reading as a number.").arg(fields[i]->accessibleName()));
            return;
        }
        values[i] = typed.Number.Value;
    }
    const ProgramInputs inputs = ReadInputs();
    if (inputs.Job.Internal()) {
        CorrectionNote->setText("Over rolls measures a shank: type a socket's diameters.");
        return;
    }
    const std::optional<MeasuredTexts> measured = MeasuredFromOverRolls(values, inputs, Tapers);
    if (!measured) {
        CorrectionNote->setText("These readings give no taper: blocks of two heights and rolls above 0.");
        return;
    }
    MeasuredZ1->setText(QString::fromStdString(measured->Z1));
    MeasuredD1->setText(QString::fromStdString(measured->D1));
    MeasuredZ2->setText(QString::fromStdString(measured->Z2));
    MeasuredD2->setText(QString::fromStdString(measured->D2));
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
