#pragma once

#include <QGridLayout>
#include <QGroupBox>
#include <QString>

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

} // namespace tapergcode
