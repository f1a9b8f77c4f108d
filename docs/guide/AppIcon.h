#pragma once

#include <QImage>

// The desktop icon: a taper shank on a lathe centre line.
QImage DrawAppIcon(int sizePixels);
