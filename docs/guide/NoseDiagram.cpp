#include "NoseDiagram.h"

#include "GuideDrawing.h"

#include <cmath>
#include <numbers>

namespace {

// Drawn much enlarged: a nose of radius 1 on a taper of 20 degrees, so the
// error can be seen at all (on a Morse taper it is a fortieth of the radius).
constexpr double Radius = 1.0;
constexpr double Alpha = 20 * std::numbers::pi / 180;

} // namespace

QImage DrawNoseDiagram(int widthPixels)
{
    QImage image(widthPixels, widthPixels * 2 / 5, QImage::Format_RGB32);
    image.fill(Qt::white);
    const double w = widthPixels;

    // Left: the taper's surface running up toward the chuck (-Z), the nose
    // touching it, the imaginary tip on the line the program drives.
    {
        GuideDrawing d(image, w / 9, QPointF(w * 0.36, image.height() * 0.80));
        const double t = std::tan(Alpha);
        const auto surface = [&](double z) { return -t * z; }; // radius of the part at z
        d.Fill({{-3.2, -0.8}, {-3.2, surface(-3.2)}, {1.0, surface(1.0)}, {1.0, -0.8}}, QColor(170, 200, 235));
        d.Pen(Qt::black, 2.5);
        d.Line(-3.2, surface(-3.2), 1.0, surface(1.0));
        d.Text(-3.1, surface(-3.1) + 0.3, "part surface");
        // The nose touching the surface at (0, 0): its centre a radius off it, square to it.
        const double cz = Radius * std::sin(Alpha);
        const double cx = Radius * std::cos(Alpha);
        d.Pen(QColor(90, 90, 90), 2);
        d.Circle(cz, cx, Radius);
        d.Dot(cz, cx, Qt::black);
        d.Text(cz + 0.08, cx + 0.15, "nose centre");
        d.Pen(QColor(90, 90, 90), 1.2, Qt::DashLine);
        d.Line(cz, cx, 0, 0);
        d.Text(cz * 0.5 - 0.05, cx * 0.5, "r", Qt::AlignRight | Qt::AlignVCenter);
        // The imaginary tip: where the tangents along X and along Z meet.
        const double pz = cz - Radius;
        const double px = cx - Radius;
        d.Pen(QColor(200, 30, 30), 1.2, Qt::DotLine);
        d.Line(pz, px, pz + 1.9, px);
        d.Line(pz, px, pz, px + 1.9);
        d.Dot(pz, px, QColor(200, 30, 30));
        d.Text(pz - 0.1, px - 0.25, "imaginary tip (tip 3)", Qt::AlignRight | Qt::AlignVCenter);
        // The line the tip follows when compensated: parallel to the
        // surface, n inside it.
        const double n = Radius * (std::sin(Alpha) + std::cos(Alpha) - 1);
        d.Pen(QColor(200, 30, 30), 2, Qt::DashLine);
        d.Line(-3.2, surface(-3.2) - n / std::cos(Alpha), 1.0, surface(1.0) - n / std::cos(Alpha));
        d.Text(-2.9, surface(-2.9) - n / std::cos(Alpha) - 0.35, "compensated tip path");
        d.Pen(Qt::black, 1.5);
        d.Line(pz + n * std::sin(Alpha), px + n * std::cos(Alpha), pz, px);
        d.Text(-3.1, surface(-0.55) - 0.75, "n = r (sin a + cos a - 1) inside");
    }

    // Right: the standard tip numbers round a nose, X up and Z to the right.
    {
        GuideDrawing d(image, w / 14, QPointF(w * 0.78, image.height() * 0.50));
        d.Pen(QColor(90, 90, 90), 2);
        d.Circle(0, 0, 1);
        const struct {
            int Tip;
            double Z;
            double X;
        } tips[] = {{1, 1, 1}, {2, -1, 1}, {3, -1, -1}, {4, 1, -1}, {5, 1, 0},
                    {6, 0, 1}, {7, -1, 0}, {8, 0, -1},  {9, 0, 0}};
        for (const auto& tip : tips) {
            d.Dot(tip.Z, tip.X, tip.Tip == 3 ? QColor(200, 30, 30) : Qt::black);
            d.Text(tip.Z * 1.45, tip.X * 1.45 + (tip.Tip == 9 ? 0.35 : 0), QString::number(tip.Tip),
                   Qt::AlignHCenter | Qt::AlignVCenter);
        }
        d.Pen(Qt::black, 2);
        d.Line(-2.4, -2.1, -1.4, -2.1);
        d.Line(-2.4, -2.1, -2.4, -1.1);
        d.Text(-1.3, -2.1, "+Z");
        d.Text(-2.4, -0.9, "+X", Qt::AlignHCenter | Qt::AlignVCenter);
        d.Text(0, 2.3, "Tip numbers (standard)", Qt::AlignHCenter | Qt::AlignVCenter);
    }
    return image;
}
