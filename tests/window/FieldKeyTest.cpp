// The window without a mouse: every field reached by Alt and its caption's
// underlined letter, and named for a screen reader by the caption it shows.
#include "WindowFixture.h"
#include "ui/Mnemonics.h"
#include "ui/RadioGroup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollArea>

#include <map>

namespace tapergcode {

namespace {

QChar KeyLetter(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (caption[i + 1] != '&') {
                return caption[i + 1].toLower();
            }
            ++i;
        }
    }
    return {};
}

// Where a caption's key takes the keyboard.
QWidget* TargetOf(QWidget* caption)
{
    if (auto* label = qobject_cast<QLabel*>(caption)) {
        return label->buddy();
    }
    if (auto* group = qobject_cast<RadioGroup*>(caption)) {
        return group->Button(std::max(0, group->ItemIndex()));
    }
    return caption; // a check box, a group box that folds
}

class FieldKeyTest : public WindowTest {
protected:
    // Every caption of an input, in the inputs and the toolpath panel.
    std::vector<QWidget*> Captions()
    {
        std::vector<QWidget*> captions;
        for (QWidget* widget : Form->findChildren<QWidget*>()) {
            if (qobject_cast<QRadioButton*>(widget)) {
                continue; // their group's caption is the key
            }
            const auto* label = qobject_cast<QLabel*>(widget);
            if ((label && label->buddy()) || qobject_cast<QAbstractButton*>(widget) ||
                qobject_cast<QGroupBox*>(widget)) {
                if (!CaptionOf(widget).trimmed().isEmpty() && widget->isVisible()) {
                    captions.push_back(widget);
                }
            }
        }
        return captions;
    }

    void ExpectEveryKeyReachesItsField();
};

TEST_F(FieldKeyTest, AltAndTheUnderlinedLetterReachEveryField)
{
    // Every group open (the frame's fields, then the socket's), and every
    // field in use: a field out of use takes no keys.
    for (const char* kind : {"External", "Internal"}) {
        Folder.Write("Data.ini", std::string("[Quillbrook]\nNumberLines=1\nWaypoint=1\nFaced=1\nCylinder=1\n"
                                             "[Program]\nFrame=1\n[Job]\nKind=") +
                                     kind + "\n");
        Open();
        ExpectEveryKeyReachesItsField();
        Close();
    }
}

void FieldKeyTest::ExpectEveryKeyReachesItsField()
{
    QApplication::setActiveWindow(Form.get());
    QApplication::processEvents();
    QString menuLetters;
    for (const QAction* menu : Form->menuBar()->actions()) {
        menuLetters += KeyLetter(menu->text());
    }
    ASSERT_EQ(menuLetters, "fevh");
    SCOPED_TRACE(Find<QGroupBox>("Socket")->isChecked() ? "socket" : "shank");

    const std::vector<QWidget*> captions = Captions();
    ASSERT_GE(captions.size(), 35u);
    std::map<QChar, int> uses;
    for (QWidget* caption : captions) {
        const QChar letter = KeyLetter(CaptionOf(caption));
        ASSERT_FALSE(letter.isNull()) << Shown(CaptionOf(caption)).toStdString() << " has a key";
        EXPECT_FALSE(menuLetters.contains(letter)) << Shown(CaptionOf(caption)).toStdString();
        ++uses[letter];
    }
    // A group that folds is ticked by its key, so its letter is its own.
    for (const char* name : {"Frame", "Socket"}) {
        const QChar letter = KeyLetter(Find<QGroupBox>(name)->title());
        EXPECT_EQ(uses[letter], 1) << name;
    }
    for (const auto& [letter, count] : uses) {
        EXPECT_LE(count, 3) << QString(letter).toStdString() << " serves " << count << " captions";
    }

    // The key moves there: at once, or pressed again when its letter serves
    // more than one caption. A check box whose letter is its own is ticked
    // by its key as well (a button's key clicks it): each is put back.
    for (QWidget* caption : captions) {
        QWidget* target = TargetOf(caption);
        ASSERT_NE(target, nullptr) << Shown(CaptionOf(caption)).toStdString();
        if (!target->isEnabled()) {
            continue; // out of use in a socket job: the face, the cylinder
        }
        auto* box = qobject_cast<QCheckBox*>(target);
        auto* group = qobject_cast<QGroupBox*>(target);
        const bool ticked = box ? box->isChecked() : group && group->isChecked();
        const QChar letter = KeyLetter(CaptionOf(caption));
        Find<QWidget>("Memo1")->setFocus();
        bool reached = false;
        // The key's turn among the captions sharing it goes on from the
        // last press: a round and one more reach each.
        for (int press = 0; press <= uses[letter] && !reached; ++press) {
            QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(Qt::Key_A + (letter.unicode() - u'a')),
                            Qt::AltModifier);
            QApplication::processEvents();
            reached = QApplication::focusWidget() == target;
        }
        if (box) {
            box->setChecked(ticked);
        } else if (group) {
            EXPECT_NE(group->isChecked(), ticked) << "its key ticks or clears the group";
            group->setChecked(ticked);
        }
        // On a low screen the inputs scroll: the field comes into view.
        auto* area = Find<QScrollArea>("InputsArea");
        if (reached && area->widget()->isAncestorOf(target)) {
            const QRect at(target->mapTo(area->viewport(), QPoint(0, 0)), target->size());
            EXPECT_TRUE(area->viewport()->rect().intersects(at)) << Shown(CaptionOf(caption)).toStdString();
        }
        EXPECT_TRUE(reached) << "Alt+" << QString(letter).toStdString() << " to "
                             << Shown(CaptionOf(caption)).toStdString();
    }
}

TEST_F(FieldKeyTest, EveryFieldIsNamedByTheCaptionItShows)
{
    Folder.Write("Data.ini", "[Program]\nFrame=1\n[Job]\nKind=Internal\n");
    Open();
    for (QWidget* caption : Captions()) {
        auto* label = qobject_cast<QLabel*>(caption);
        if (!label) {
            continue; // buttons and groups are named by their own text
        }
        QWidget* field = label->buddy();
        const QString name = field->accessibleName();
        // A row of X and Z says which: "Start Point X".
        EXPECT_TRUE(name == Shown(label->text()) || name == Shown(label->text()) + " X")
            << name.toStdString() << " for " << Shown(label->text()).toStdString();
        if (auto* combo = qobject_cast<QComboBox*>(field)) {
            EXPECT_NE(name, combo->currentText()) << "named by its value";
        }
    }
    for (const char* name : {"WaypointZ", "StartpointZ", "ClearanceZ", "CylinderX", "CylinderZ"}) {
        EXPECT_FALSE(Find<QWidget>(name)->accessibleName().isEmpty()) << name;
    }
}

TEST(Mnemonics, AWordsFirstLetterAndTheLeastUsed)
{
    // The menus' letters are never taken; a word's first letter comes first
    // while it is free; a letter serves a second caption only once every
    // letter of the caption serves one.
    const QList<int> chosen = ChooseMnemonics({"Feedrate", "Finish", "Start Point", "Speed", "Sit"}, "fe");
    EXPECT_EQ(chosen, (QList<int>{3, 1, 0, 1, 2}));
    EXPECT_EQ(WithMnemonic("Salt & Pepper", 7), "Salt && &Pepper");
    EXPECT_EQ(ChooseMnemonics({"Ø"}, ""), QList<int>{-1});
}

} // namespace

} // namespace tapergcode
