#pragma once

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QString>

#include "generator/NumberInputs.h"

namespace tapergcode {

// A ticked group whose fields show only while it is ticked, so the window
// keeps its size for the operator who leaves it cleared. The group is
// named `name`, its fields `name` + "Fields"; they are laid out on Grid.
struct FoldingGroup {
    QGroupBox* Box;
    QWidget* Fields;
    QGridLayout* Grid;
};
[[nodiscard]] FoldingGroup MakeFoldingGroup(const QString& title, const QString& name, const QString& toolTip,
                                            QWidget* parent);

// A number input of the table in a group's grid: its caption (the label,
// the field's buddy and accessible name, as messages name it) at `column`,
// the field named as the table names its control beside it.
QLineEdit* AddNumberField(const FoldingGroup& group, const NumberInput& entry, int row, int column,
                          const QString& toolTip = {});

} // namespace tapergcode
