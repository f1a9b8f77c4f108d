#include "SocketDiagram.h"

#include "GuideDrawing.h"

#include <cmath>

namespace {

// Drawn to no scale: a socket much steeper and shorter than a Morse taper,
// so its passes can be told apart. Z to the right (the face at 0, the
// chuck to the left), X a radius upward from the axis.
constexpr double BarRadius = 4.6;
constexpr double LargeRadius = 3.3; // at the face
constexpr double SmallRadius = 2.2; // at the bottom
constexpr double Depth = 7.0;
constexpr double PilotRadius = 1.2;
constexpr double BoringBar = 1.3; // the boring bar's diameter
constexpr double WallClearance = 0.35;

double WallAt(double z) // the socket's radius at z (0 at the face, -Depth at the bottom)
{
    return LargeRadius + (LargeRadius - SmallRadius) * z / Depth;
}

} // namespace

QImage DrawSocketDiagram(int widthPixels)
{
    QImage image(widthPixels, widthPixels * 9 / 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    const double w = widthPixels;
    GuideDrawing d(image, w / 13.5, QPointF(w * 0.68, image.height() * 0.88), 1.0 / 55);
    const double slope = (LargeRadius - SmallRadius) / Depth;

    // The bar above the axis as the socket leaves it, and the pilot hole
    // beyond the socket's bottom.
    d.Fill({{-Depth - 1.2, PilotRadius},
            {-Depth - 1.2, BarRadius},
            {0, BarRadius},
            {0, LargeRadius},
            {-Depth, SmallRadius},
            {-Depth, PilotRadius}},
           QColor(170, 200, 235));

    // The boring bar at the bottom of the finishing cut: its tip on the
    // wall, its body toward the centre and out of the bore.
    const double tipZ = -Depth;
    const double tipX = SmallRadius;
    const double neck = 0.3;
    d.Fill({{tipZ, tipX},
            {tipZ + neck, tipX - neck},
            {2.2, tipX - neck},
            {2.2, tipX - neck - BoringBar},
            {tipZ + neck, tipX - neck - BoringBar},
            {tipZ + neck, tipX - neck * 1.5}},
           QColor(240, 170, 90, 110));

    d.Pen(Qt::black, 2.5);
    d.Line(0, BarRadius, 0, LargeRadius);
    d.Line(0, LargeRadius, -Depth, SmallRadius);
    d.Line(-Depth, SmallRadius, -Depth, PilotRadius);
    d.Pen(QColor(90, 90, 90), 1.2, Qt::DashDotLine);
    d.Line(-Depth - 1.3, 0, 2.4, 0);
    d.Text(2.5, 0, "axis");
    d.Text(-Depth - 1.1, 0.45, "pilot hole");
    d.Text(-Depth / 2 - 1.0, WallAt(-Depth / 2) + 0.45, "socket wall");
    d.Text(0.15, BarRadius - 0.3, "face");
    d.Text(-Depth - 1.1, BarRadius - 0.3, "bar");
    d.Text(0.6, tipX - neck - BoringBar / 2, "boring bar");

    // The roughing passes: parallel to the wall, from the pilot hole out.
    const double step = 0.4;
    d.Pen(QColor(40, 90, 200), 1.6, Qt::DashLine);
    for (int pass = 1; pass <= 3; ++pass) {
        const double x = PilotRadius + pass * step;
        const double endZ = std::max(-(x - PilotRadius) / slope, -Depth + 0.15);
        d.Line(0, x, endZ, x + slope * endZ);
    }

    // One pass in order, the second: in along Z, down the wall's line,
    // back off toward the centre, out along Z.
    const double x = PilotRadius + 2 * step;
    const double endZ = -(x - PilotRadius) / slope;
    const double endX = x + slope * endZ;
    d.Pen(QColor(200, 30, 30), 2.2);
    d.Arrow(0.9, x, 0, x);
    d.Arrow(0, x, endZ, endX);
    d.Pen(QColor(200, 30, 30), 2.2, Qt::DashLine);
    d.Arrow(endZ, endX, endZ, endX - WallClearance);
    d.Arrow(endZ, endX - WallClearance, 0.9, endX - WallClearance);
    d.Text(1.0, x + 0.05, "1 in along Z");
    d.Text(endZ / 2, endX - slope * endZ / 2 + 0.3, "2 along the wall's line", Qt::AlignHCenter | Qt::AlignVCenter);
    d.Text(endZ - 0.15, endX - WallClearance / 2, "3 toward the centre", Qt::AlignRight | Qt::AlignVCenter);
    d.Text(1.0, endX - WallClearance - 0.05, "4 out along Z");
    return image;
}
