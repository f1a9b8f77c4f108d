#pragma once

#include "settings/ToolpathSettings.h"
#include "toolpath/ToolpathCheck.h"

#include <QDockWidget>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace tapergcode {

class ToolpathView;

// The dockable panel at the right of the form: the toolpath view, the
// summary under it and the check's findings, each finding a click away from
// its program line.
class ToolpathPanel : public QDockWidget {
    Q_OBJECT
public:
    explicit ToolpathPanel(QWidget* parent = nullptr);

    void ShowCheck(std::shared_ptr<const ToolpathCheck> check, double rapidRate);
    // A new program's check is running aside: nothing shown stands for it yet.
    void ShowChecking();
    // Selects the first finding at a program line (0-based), if any.
    void SelectFinding(int line);
    // The line under the program text's cursor, whose moves are highlighted.
    void SetCurrentLine(int line);

    void ApplySettings(const ToolpathSettings& settings);
    // The rapid rate and the stretch; the panel's place and size are the
    // window's business.
    void StoreSettings(ToolpathSettings& settings) const;
    QString RapidRateText() const;

    ToolpathView* View() const { return View_; }

signals:
    // The operator picked a move or a finding: the program line to show.
    void LineChosen(int line);
    void RapidRateEdited();
    // Something the settings keep changed (the rapid rate, Stretch X).
    void SettingsEdited();

private:
    ToolpathView* View_ = nullptr;
    QCheckBox* StretchX_ = nullptr;
    QLineEdit* RapidRate_ = nullptr;
    QLabel* Summary_ = nullptr;
    QListWidget* CheckList_ = nullptr;
};

} // namespace tapergcode
