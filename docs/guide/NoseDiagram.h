#pragma once

#include <QImage>

// The round nose on a taper: the imaginary tip the program drives, the
// nose's centre, the error square to the surface; and the standard tip
// numbers round a nose.
QImage DrawNoseDiagram(int widthPixels);
