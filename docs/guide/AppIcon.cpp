#include "AppIcon.h"

#include <QPainter>

QImage DrawAppIcon(int sizePixels)
{
    QImage icon(sizePixels, sizePixels, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(sizePixels / 64.0, sizePixels / 64.0);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 70, 80));
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);

    // The shank: a cone narrowing to the right, with its tang.
    painter.setBrush(QColor(190, 205, 225));
    painter.drawPolygon(QPolygonF({{10, 18}, {46, 24}, {46, 40}, {10, 46}}));
    painter.setBrush(QColor(150, 165, 185));
    painter.drawRect(QRectF(46, 27, 8, 10));

    // The lathe centre line.
    painter.setPen(QPen(QColor(240, 180, 40), 1.6, Qt::DashDotLine));
    painter.drawLine(QPointF(6, 32), QPointF(58, 32));
    return icon;
}
