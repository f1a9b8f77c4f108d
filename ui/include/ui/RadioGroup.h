#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace tapergcode {

// A framed group of radio buttons addressed by index, where -1 means that no
// item is selected (a state a damaged settings file can ask for).
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& objectName, const QString& caption, const QStringList& items, QWidget* parent);

    int ItemIndex() const;
    // An index outside the items selects none.
    void SetItemIndex(int index);
    QRadioButton* Button(int index) const;

signals:
    // The user chose an item; selections made by the program do not count.
    void Clicked();

private:
    void FocusOnChecked();
    QButtonGroup* Buttons_;
};

} // namespace tapergcode
