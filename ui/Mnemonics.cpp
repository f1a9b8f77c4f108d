#include "ui/Mnemonics.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

#include <map>

namespace tapergcode {

namespace {

// Letters an operator can type with Alt on any keyboard layout the shop has:
// the plain Latin ones.
bool Typeable(QChar c)
{
    const char16_t u = c.toLower().unicode();
    return u >= u'a' && u <= u'z';
}

// The caption's letters in order of preference: the first of each word, then
// the rest, each letter once.
QList<int> Candidates(const QString& caption)
{
    QList<int> first;
    QList<int> rest;
    QString seen;
    for (int i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i];
        if (!Typeable(c)) {
            continue;
        }
        const bool wordStart = i == 0 || !caption[i - 1].isLetterOrNumber();
        (wordStart ? first : rest).append(i);
    }
    QList<int> all;
    for (const int i : first + rest) {
        if (!seen.contains(caption[i].toLower())) {
            seen.append(caption[i].toLower());
            all.append(i);
        }
    }
    return all;
}

void SetCaption(QWidget* widget, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(text);
    }
}

} // namespace

QString CaptionOf(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
        return group->title();
    }
    return {};
}

QList<int> ChooseMnemonics(const QStringList& captions, const QString& reserved)
{
    std::map<QChar, int> uses;
    for (const QChar c : reserved) {
        uses[c.toLower()] = -1; // never
    }
    QList<int> chosen;
    for (const QString& caption : captions) {
        int best = -1;
        int fewest = 0;
        for (const int at : Candidates(caption)) {
            const auto found = uses.find(caption[at].toLower());
            const int count = found == uses.end() ? 0 : found->second;
            if (count >= 0 && (best < 0 || count < fewest)) {
                best = at;
                fewest = count;
            }
        }
        if (best >= 0) {
            ++uses[caption[best].toLower()];
        }
        chosen.append(best);
    }
    return chosen;
}

QString WithMnemonic(const QString& caption, int at)
{
    QString marked;
    for (int i = 0; i < caption.size(); ++i) {
        if (i == at) {
            marked += '&';
        }
        marked += caption[i];
        if (caption[i] == '&') {
            marked += '&';
        }
    }
    return marked;
}

QString GiveMnemonics(const QList<QWidget*>& captions, const QString& reserved)
{
    QString letters;
    QStringList texts;
    for (const QWidget* widget : captions) {
        texts.append(CaptionOf(widget));
    }
    const QList<int> chosen = ChooseMnemonics(texts, reserved);
    for (int i = 0; i < captions.size(); ++i) {
        if (chosen[i] >= 0) {
            SetCaption(captions[i], WithMnemonic(texts[i], chosen[i]));
            letters += texts[i][chosen[i]].toLower();
        }
    }
    return letters;
}

} // namespace tapergcode
