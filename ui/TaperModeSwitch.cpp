// Switching the unit or the X mode keeps what the numbers mean: the bar, the
// clearances, the depths and the feed are converted, and a switch back
// shows them as typed.
#include "generator/ModeSwitch.h"
#include "generator/NumberInputs.h"
#include "ui/RadioGroup.h"
#include "ui/Taper.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QStatusBar>

namespace tapergcode {

namespace {

// How long the status bar says what a switch did with the numbers.
constexpr int ModeNoticeMs = 12000;

QString ModesName(ProgramModes modes)
{
    return QString(modes.Millimetres ? "millimetres" : "inches") + ", " + (modes.DiameterMode ? "diameter" : "radius");
}

} // namespace

void TTaperForm::ModesClick()
{
    KeepMeaningAcrossModes();
    GenerateGCode();
}

void TTaperForm::KeepMeaningAcrossModes()
{
    const ProgramInputs now = ReadInputs();
    const ProgramModes to = ReadProgramModes(now);
    if (!ShownModes_ || (ShownModes_->Millimetres == to.Millimetres && ShownModes_->DiameterMode == to.DiameterMode)) {
        return;
    }
    const ProgramModes from = *ShownModes_;
    TypedNumbers_.resize(std::size(NumberInputTable), TypedNumber{{}, from, {}});
    int converted = 0;
    bool asTyped = true;
    QStringList kept;
    for (std::size_t i = 0; i < std::size(NumberInputTable); ++i) {
        const NumberInput& input = NumberInputTable[i];
        auto* edit = findChild<QLineEdit*>(input.Control);
        if (!edit) {
            continue;
        }
        TypedNumber& number = TypedNumbers_[i];
        const std::string shown = edit->text().toStdString();
        if (shown != number.Shown) {
            number = {shown, from, shown}; // typed since the last switch
        }
        const std::optional<std::string> text = SwitchedText(input, number.Typed, now, number.Modes, to);
        if (!text) {
            if (!number.Typed.empty() && SwitchedText(input, "1", now, from, to) != "1") {
                kept << input.Caption;
            }
            continue;
        }
        converted += *text != shown;
        asTyped = asTyped && *text == number.Typed;
        // One generation after every text is in; the Z clearance keeps its
        // own converted text.
        const QSignalBlocker blocker(edit);
        edit->setText(QString::fromStdString(*text));
        number.Shown = *text;
    }
    ShownModes_ = to;

    QString notice = asTyped ? QString("Now in %1: the numbers as typed.").arg(ModesName(to))
                             : QString("Now in %1: %2 numbers converted, so the part keeps its size. Switch back "
                                       "to have them as typed.")
                                   .arg(ModesName(to))
                                   .arg(converted);
    if (!kept.isEmpty()) {
        notice += " Not converted (no plain number): " + kept.join(", ") + ".";
    }
    ShowNotice(notice, ModeNoticeMs);
}

} // namespace tapergcode
