// Between the controls and the generator's input snapshot.
#include "generator/NumericInputs.h"
#include "text/TextLines.h"
#include "ui/RadioGroup.h"
#include "ui/Taper.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QSignalBlocker>

#include <memory>

namespace tapergcode {

namespace {

template <typename Control, typename Value> struct Binding {
    Control* Widget;
    Value ProgramInputs::*Input;
};

// Header and footer lines are the text's logical lines, whatever the area's
// width: G-code must not depend on where a window wraps a line.
std::vector<std::string> Lines(const QPlainTextEdit* area)
{
    return SplitTextLines(area->toPlainText().toStdString());
}

void SetLines(QPlainTextEdit* area, const std::vector<std::string>& lines)
{
    area->setPlainText(QString::fromStdString(JoinTextLines(lines)));
}

} // namespace

// Which control holds which input. The taper list is apart: its stored
// index may need mending against the catalogue.
struct TTaperForm::InputBindings {
    std::vector<Binding<QCheckBox, bool>> Checks;
    std::vector<Binding<QLineEdit, std::string>> Edits;
    std::vector<Binding<RadioGroup, int>> Groups;
    std::vector<Binding<QPlainTextEdit, std::vector<std::string>>> Areas;
};

TTaperForm::InputBindings TTaperForm::Bindings() const
{
    using I = ProgramInputs;
    return {
        {{NumberLines, &I::NumberLines},
         {HideComments, &I::HideComments},
         {Waypoint, &I::Waypoint},
         {Faced, &I::Faced},
         {Cylinder, &I::Cylinder}},
        {{LineNumberIncrement, &I::LineNumberIncrement},
         {WaypointX, &I::WaypointX},
         {WaypointZ, &I::WaypointZ},
         {StartpointX, &I::StartpointX},
         {StartpointZ, &I::StartpointZ},
         {ClearanceX, &I::ClearanceX},
         {ClearanceZ, &I::ClearanceZ},
         {FaceZ, &I::FaceZ},
         {CylinderX, &I::CylinderX},
         {CylinderZ, &I::CylinderZ},
         {Feedrate, &I::Feedrate},
         {RoughingDOC, &I::RoughingDOC},
         {FinishDOC, &I::FinishDOC}},
        {{Units, &I::Units}, {MeasurementMode, &I::MeasurementMode}, {FeedRateMode, &I::FeedRateMode}},
        {{Header, &I::HeaderLines}, {Footer, &I::FooterLines}},
    };
}

std::vector<std::pair<QLineEdit*, double>> TTaperForm::NumericFields() const
{
    std::vector<std::pair<QLineEdit*, double>> fields;
    for (const auto& [edit, input] : Bindings().Edits) {
        for (const NumericInput& numeric : NumericInputs) {
            if (numeric.Text == input) {
                fields.emplace_back(edit, numeric.Default);
            }
        }
    }
    return fields;
}

ProgramInputs TTaperForm::ReadInputs() const
{
    ProgramInputs inputs;
    const InputBindings bindings = Bindings();
    for (const auto& [check, input] : bindings.Checks) {
        inputs.*input = check->isChecked();
    }
    for (const auto& [edit, input] : bindings.Edits) {
        inputs.*input = edit->text().toStdString();
    }
    for (const auto& [group, input] : bindings.Groups) {
        inputs.*input = group->ItemIndex();
    }
    for (const auto& [area, input] : bindings.Areas) {
        inputs.*input = Lines(area);
    }
    inputs.TaperSize = TaperComboBox->currentIndex();
    inputs.DecimalSeparator = QLocale().decimalPoint().toStdString();
    ReadMachine(inputs);
    return inputs;
}

void TTaperForm::ApplyInputs(const ProgramInputs& inputs)
{
    // Restoring is not editing: no handler runs, so nothing is regenerated
    // with half the inputs restored.
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (QWidget* control : centralWidget()->findChildren<QWidget*>()) {
        blockers.push_back(std::make_unique<QSignalBlocker>(control));
    }

    const InputBindings bindings = Bindings();
    for (const auto& [check, input] : bindings.Checks) {
        check->setChecked(inputs.*input);
    }
    for (const auto& [edit, input] : bindings.Edits) {
        edit->setText(QString::fromStdString(inputs.*input));
    }
    for (const auto& [group, input] : bindings.Groups) {
        group->SetItemIndex(inputs.*input);
    }
    for (const auto& [area, input] : bindings.Areas) {
        SetLines(area, inputs.*input);
    }
    TaperComboBox->setCurrentIndex(SelectableTaperIndex(inputs.TaperSize, TaperComboBox->count()));
    ApplyMachine(inputs);
}

} // namespace tapergcode
