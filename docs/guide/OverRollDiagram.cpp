#include "OverRollDiagram.h"

#include "GuideDrawing.h"

#include <cmath>
#include <numbers>

namespace {

// Drawn with a steep taper (8 degrees a side) so the rolls' stand-off shows;
// a Morse taper's is under 1.5 degrees.
constexpr double HalfAngle = 8 * std::numbers::pi / 180;
constexpr double SmallRadius = 2.0;
constexpr double Height = 7.0;
constexpr double Roll = 0.6; // the rolls' radius

double RadiusAt(double height)
{
    return SmallRadius + height * std::tan(HalfAngle);
}

} // namespace

QImage DrawOverRollDiagram(int widthPixels)
{
    QImage image(widthPixels, widthPixels / 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    const double w = widthPixels;
    // Here "z" runs across the plate and "x" is the height above it.
    GuideDrawing d(image, w / 22, QPointF(w * 0.40, image.height() * 0.90));
    // The surface plate and the shank on its small end.
    d.Fill({{-7, 0}, {7, 0}, {7, -0.5}, {-7, -0.5}}, QColor(200, 200, 200));
    d.Fill({{-SmallRadius, 0}, {SmallRadius, 0}, {RadiusAt(Height), Height}, {-RadiusAt(Height), Height}},
           QColor(170, 200, 235));
    d.Pen(Qt::black, 2.5);
    d.Line(-SmallRadius, 0, -RadiusAt(Height), Height);
    d.Line(SmallRadius, 0, RadiusAt(Height), Height);
    d.Text(5.2, Height - 0.3, "the shank, small end down");

    // Two pairs of blocks and their rolls: the second pair dashed.
    const double blocks[] = {1.0, 4.2};
    const char* names[] = {"1", "2"};
    for (int i = 0; i < 2; ++i) {
        const double h = blocks[i];
        const double centre = h + Roll;
        const double off = RadiusAt(centre) + Roll / std::cos(HalfAngle);
        const Qt::PenStyle style = i == 0 ? Qt::SolidLine : Qt::DashLine;
        d.Pen(QColor(90, 90, 90), 1.5, style);
        for (const double side : {-1.0, 1.0}) {
            d.Circle(side * off, centre, Roll);
            d.Line(side * (off - Roll), h, side * (off + Roll), h);
            d.Line(side * (off - Roll), 0, side * (off - Roll), h);
            d.Line(side * (off + Roll), 0, side * (off + Roll), h);
        }
        // Over the rolls: M, and the block's height H at the left.
        d.Pen(QColor(200, 30, 30), 1.5);
        d.Arrow(0, centre, off + Roll, centre);
        d.Arrow(0, centre, -(off + Roll), centre);
        d.Text(off + Roll + 0.2, centre, QString("M") + names[i]);
        d.Pen(Qt::black, 1.2);
        const double left = -(off + Roll) - 0.9 - 1.6 * i;
        d.Arrow(left, h / 2, left, h);
        d.Arrow(left, h / 2, left, 0);
        d.Text(left - 0.15, h / 2, QString("H") + names[i], Qt::AlignRight | Qt::AlignVCenter);
    }
    d.Text(5.2, 1.0, "W: the rolls' diameter");
    d.Text(5.2, Height - 1.3, "tan a = (M2 - M1) / (2 (H2 - H1))");
    d.Text(5.2, Height - 2.1, "D = M - W (1 + 1 / cos a)");
    d.Text(5.2, Height - 2.9, "at the height H + W / 2");
    return image;
}
