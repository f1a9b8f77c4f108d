#pragma once

#include <QImage>

// A shank standing on its small end, measured over two rolls on two pairs
// of gauge blocks: what M1, M2, H1, H2 and W are.
QImage DrawOverRollDiagram(int widthPixels);
