#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace tapergcode {

// Alt+letter keys for the window's captions. The window has more fields
// than the alphabet has letters the menus leave free, so a letter may serve
// two captions: Qt moves to the first on one press and to the next on the
// second (a third where the letters run out). A group box that folds is
// ticked by its key whenever it is pressed, so it needs a letter of its own:
// give those first and reserve their letters for the rest. The captions come in order of use, the most used first, and
// each takes the letter (a word's first one if it can) that the fewest captions before it took: the fields used most
// keep a letter of their own.

// For each caption, the position of its key's letter in it, or -1 for a
// caption without a free letter. `reserved` holds the menus' letters.
QList<int> ChooseMnemonics(const QStringList& captions, const QString& reserved);

// The caption with the key's letter marked (an '&' before it; an '&' the
// caption holds is doubled, so that it shows as itself).
QString WithMnemonic(const QString& caption, int at);

// The caption a label, a button or a group box shows, its key's mark
// included; empty for any other widget.
QString CaptionOf(const QWidget* widget);

// Marks the captions of the widgets (labels, check boxes, group boxes), in
// the order given, with the letters ChooseMnemonics picks; returns them.
QString GiveMnemonics(const QList<QWidget*>& captions, const QString& reserved);

} // namespace tapergcode
