#pragma once

#include <QImage>

// A labelled side view of the work: chuck, bar, start point and clearances,
// face position, cylinder, taper, roughing passes and finishing cut.
QImage DrawTaperDiagram(int widthPixels);
