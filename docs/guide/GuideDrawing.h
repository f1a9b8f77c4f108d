#pragma once

#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

// A drawing of the guide in work coordinates: z to the right, x (a
// radius) upward, `scale` pixels a unit from `origin`; pens and text sized
// to the image's width so the drawings read alike at any size.
class GuideDrawing {
public:
    GuideDrawing(QImage& image, double scale, QPointF origin, double fontShare = 1.0 / 50)
        : Painter_(&image), Scale_(scale), Origin_(origin)
    {
        Painter_.setRenderHint(QPainter::Antialiasing);
        QFont font("DejaVu Sans");
        font.setPixelSize(static_cast<int>(std::lround(image.width() * fontShare)));
        Painter_.setFont(font);
        Unit_ = image.width() / 1000.0;
    }

    QPointF At(double z, double x) const { return {Origin_.x() + z * Scale_, Origin_.y() - x * Scale_}; }

    void Pen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine)
    {
        Painter_.setPen(QPen(colour, width * Unit_, style, Qt::RoundCap));
        Painter_.setBrush(Qt::NoBrush);
    }
    void Line(double z1, double x1, double z2, double x2) { Painter_.drawLine(At(z1, x1), At(z2, x2)); }
    // A line with an open head at its end.
    void Arrow(double z1, double x1, double z2, double x2)
    {
        Line(z1, x1, z2, x2);
        const QPointF tip = At(z2, x2);
        const QPointF from = At(z1, x1);
        const double angle = std::atan2(tip.y() - from.y(), tip.x() - from.x());
        const double head = 12 * Unit_;
        for (const double side : {2.6, -2.6}) {
            Painter_.drawLine(tip, tip + QPointF(head * std::cos(angle + side), head * std::sin(angle + side)));
        }
    }
    void Circle(double z, double x, double r) { Painter_.drawEllipse(At(z, x), r * Scale_, r * Scale_); }
    void Dot(double z, double x, const QColor& colour)
    {
        Painter_.setPen(Qt::NoPen);
        Painter_.setBrush(colour);
        Painter_.drawEllipse(At(z, x), 5 * Unit_, 5 * Unit_);
    }
    void Text(double z, double x, const QString& text, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
    {
        Painter_.setPen(Qt::black);
        const QPointF p = At(z, x);
        const double w = 330 * Unit_;
        const double h = 40 * Unit_;
        const double left = align & Qt::AlignRight ? p.x() - w : (align & Qt::AlignHCenter ? p.x() - w / 2 : p.x());
        Painter_.drawText(QRectF(left, p.y() - h / 2, w, h), static_cast<int>(align), text);
    }
    void Fill(const QPolygonF& work, const QColor& colour)
    {
        QPolygonF shape;
        for (const QPointF& p : work) {
            shape << At(p.x(), p.y());
        }
        Painter_.setPen(Qt::NoPen);
        Painter_.setBrush(colour);
        Painter_.drawPolygon(shape);
    }

private:
    QPainter Painter_;
    double Scale_;
    QPointF Origin_;
    double Unit_ = 1;
};
