#pragma once

#include <QImage>

// A socket in section: the bar faced, the pilot hole, the socket's wall,
// the roughing passes parallel to it and the boring bar backing off the
// wall toward the centre before it leaves along Z.
QImage DrawSocketDiagram(int widthPixels);
