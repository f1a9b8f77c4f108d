#include "ui/RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tapergcode {

RadioGroup::RadioGroup(const QString& objectName, const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), Buttons_(new QButtonGroup(this))
{
    setObjectName(objectName);
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        button->setObjectName(objectName + QString::number(i));
        Buttons_->addButton(button, i);
        layout->addWidget(button);
    }
    connect(Buttons_, &QButtonGroup::idClicked, this, &RadioGroup::Clicked);
    connect(Buttons_, &QButtonGroup::idToggled, this, &RadioGroup::FocusOnChecked);
    FocusOnChecked();
}

void RadioGroup::FocusOnChecked()
{
    // Tab lands on the ticked item (the first when none is), never on one
    // a Space would then tick by surprise; the arrow keys move between them.
    const int checked = Buttons_->checkedId();
    for (QAbstractButton* button : Buttons_->buttons()) {
        const int id = Buttons_->id(button);
        const bool takesTab = id == checked || (checked < 0 && id == 0);
        button->setFocusPolicy(takesTab ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

int RadioGroup::ItemIndex() const
{
    return Buttons_->checkedId();
}

void RadioGroup::SetItemIndex(int index)
{
    if (QAbstractButton* button = Buttons_->button(index)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group never unchecks its last button by itself.
    Buttons_->setExclusive(false);
    for (QAbstractButton* button : Buttons_->buttons()) {
        button->setChecked(false);
    }
    Buttons_->setExclusive(true);
    FocusOnChecked();
}

QRadioButton* RadioGroup::Button(int index) const
{
    return qobject_cast<QRadioButton*>(Buttons_->button(index));
}

} // namespace tapergcode
