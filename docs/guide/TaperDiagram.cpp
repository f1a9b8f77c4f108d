#include "TaperDiagram.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The drawing is made in work coordinates (Z along the bar, X as a radius
// from the centre line) and mapped to the picture.
constexpr double ZLeft = -104;
constexpr double ZRight = 46;
constexpr double XBottom = -4;
constexpr double XTop = 28;

// A made-up job, its taper drawn steeper than any standard one so that the
// passes can be told apart: bar radius 15 ending at Z 0, faced to Z -2, a
// cylinder of radius 4 and length 10, then a taper from radius 6 to 12.
constexpr double BarX = 15, FaceZ = -2, CylinderX = 4, ShoulderZ = -12;
constexpr double SmallX = 6, LargeX = 12, LargeZ = -80, ChuckZ = -92;
constexpr double ClearanceX = 4, ClearanceZ = 6;

class Sketch {
public:
    Sketch(QImage& image) : Painter_(&image), Width_(image.width()), Height_(image.height())
    {
        Painter_.setRenderHint(QPainter::Antialiasing);
        QFont font("DejaVu Sans");
        font.setPixelSize(static_cast<int>(std::lround(Width_ / 52))); // an image width: small and finite
        Painter_.setFont(font);
    }

    QPointF At(double z, double x) const
    {
        return {(z - ZLeft) / (ZRight - ZLeft) * Width_, (XTop - x) / (XTop - XBottom) * Height_};
    }

    QPainter& Pen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine)
    {
        Painter_.setPen(QPen(colour, width * Width_ / 1000.0, style, Qt::RoundCap));
        Painter_.setBrush(Qt::NoBrush);
        return Painter_;
    }

    void Line(double z1, double x1, double z2, double x2) { Painter_.drawLine(At(z1, x1), At(z2, x2)); }

    void Fill(const QList<QPointF>& work, const QColor& colour)
    {
        QPolygonF polygon;
        for (const QPointF& p : work) {
            polygon << At(p.x(), p.y());
        }
        Painter_.setPen(Qt::NoPen);
        Painter_.setBrush(colour);
        Painter_.drawPolygon(polygon);
    }

    void Dot(double z, double x, const QColor& colour)
    {
        Painter_.setPen(Qt::NoPen);
        Painter_.setBrush(colour);
        const double r = Width_ / 170.0;
        Painter_.drawEllipse(At(z, x), r, r);
    }

    void Label(double z, double x, const QString& text, Qt::Alignment align = Qt::AlignLeft)
    {
        Painter_.setPen(Qt::black);
        const QPointF p = At(z, x);
        const QRectF box(p.x() - (align & Qt::AlignRight ? Width_ / 3.0 : 0), p.y() - Width_ / 40.0, Width_ / 3.0,
                         Width_ / 20.0);
        Painter_.drawText(box, static_cast<int>(align | Qt::AlignVCenter), text);
    }

    void Arrow(double z1, double x1, double z2, double x2, const QColor& colour)
    {
        Pen(colour, 2.5);
        Line(z1, x1, z2, x2);
        const QPointF tip = At(z2, x2);
        const QPointF from = At(z1, x1);
        const QLineF back(tip, from);
        QLineF wing1 = back;
        wing1.setLength(Width_ / 90.0);
        wing1.setAngle(back.angle() + 25);
        QLineF wing2 = back;
        wing2.setLength(Width_ / 90.0);
        wing2.setAngle(back.angle() - 25);
        Painter_.drawLine(wing1);
        Painter_.drawLine(wing2);
    }

private:
    QPainter Painter_;
    double Width_;
    double Height_;
};

double TaperXAt(double z)
{
    return SmallX + (LargeX - SmallX) * (ShoulderZ - z) / (ShoulderZ - LargeZ);
}

} // namespace

QImage DrawTaperDiagram(int widthPixels)
{
    QImage image(widthPixels, widthPixels * 9 / 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    Sketch s(image);

    // Stock and chuck.
    s.Fill({{ChuckZ, 0}, {0, 0}, {0, BarX}, {ChuckZ, BarX}}, QColor(225, 225, 225));
    s.Fill({{ZLeft, 0}, {ChuckZ, 0}, {ChuckZ, BarX + 6}, {ZLeft, BarX + 6}}, QColor(150, 150, 150));
    s.Label(ZLeft + 1, BarX + 8, "Chuck");

    // The finished part: taper, cylinder, faced end.
    s.Fill({{LargeZ, 0},
            {FaceZ, 0},
            {FaceZ, CylinderX},
            {ShoulderZ, CylinderX},
            {ShoulderZ, SmallX},
            {LargeZ, LargeX},
            {ChuckZ, LargeX},
            {ChuckZ, 0}},
           QColor(170, 200, 235));

    // Roughing passes: parallel to the taper, cut short at the bar's outside.
    for (double depth = 1.5; depth < BarX - SmallX; depth += 1.5) {
        const double startX = SmallX + depth;
        const double endZ = startX + (LargeX - SmallX) >= BarX
                                ? ShoulderZ - (BarX - startX) * (ShoulderZ - LargeZ) / (LargeX - SmallX)
                                : LargeZ + 1;
        s.Pen(QColor(40, 120, 40), 1.6, Qt::DashLine);
        s.Line(ShoulderZ, startX, endZ, std::min(BarX, TaperXAt(endZ) + depth));
    }
    s.Label(-45, BarX + 1.6, "Taper roughing passes", Qt::AlignHCenter);

    // Finishing cut along the taper line.
    s.Arrow(ShoulderZ, SmallX, LargeZ, LargeX, QColor(200, 30, 30));
    s.Label(-50, TaperXAt(-50) - 2.6, "Finishing cut", Qt::AlignLeft);

    // Centre line.
    s.Pen(Qt::black, 1.2, Qt::DashDotLine);
    s.Line(ZLeft, 0, ZRight, 0);
    s.Label(ZRight - 1, -2.2, "Lathe centre line", Qt::AlignRight);

    // Face position and cylinder.
    s.Pen(QColor(200, 30, 30), 1.4, Qt::DashLine);
    s.Line(FaceZ, -2, FaceZ, BarX + 2);
    s.Label(FaceZ + 0.8, 1.5, "Face Z");
    s.Pen(Qt::black, 1.2);
    s.Line(ShoulderZ, CylinderX, FaceZ, CylinderX);
    s.Label(ShoulderZ - 1, CylinderX - 2.2, "Cylinder X, Z", Qt::AlignRight);
    s.Label(LargeZ, LargeX - 2.2, "Large end", Qt::AlignHCenter);
    s.Label(ShoulderZ + 1, SmallX + 1.6, "Small end");

    // Start point and the approach point clear of it.
    s.Dot(0, BarX, Qt::black);
    s.Label(1.5, BarX - 1.8, "Start Point X, Z");
    s.Dot(ClearanceZ, BarX + ClearanceX, QColor(200, 30, 30));
    s.Pen(Qt::gray, 1.2, Qt::DotLine);
    s.Line(0, BarX, ClearanceZ, BarX);
    s.Line(ClearanceZ, BarX, ClearanceZ, BarX + ClearanceX);
    s.Label(ClearanceZ + 1, BarX + ClearanceX + 2.2, "Start Point + Clearance X, Z", Qt::AlignRight);

    // Axes.
    s.Arrow(ZRight - 16, 23, ZRight - 6, 23, Qt::black);
    s.Label(ZRight - 5.4, 23, "+Z");
    s.Arrow(ZRight - 16, 23, ZRight - 16, 27, Qt::black);
    s.Label(ZRight - 15, 27, "+X");
    return image;
}
