#pragma once

#include "toolpath/ToolpathCheck.h"

#include <QLineF>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <memory>
#include <vector>

namespace tapergcode {

// Draws a program's path over the bar and the part: the bar as a light
// fill, the finished part as a dark outline, feed moves solid, rapids dashed,
// the lathe axis, the chuck side and the +X and +Z directions. Z runs to the
// right (the chuck at the left), X upward as a radius, true to scale unless
// X is stretched. The wheel zooms, a drag pans, a double-click fits. Arcs
// are drawn as arcs, and rapids as the control moves them: a dog-leg rapid
// by its two legs, or, while the axes' rates are unknown, by the two
// extreme paths of the rectangle it may take.
class ToolpathView : public QWidget {
    Q_OBJECT
public:
    explicit ToolpathView(QWidget* parent = nullptr);

    void ShowCheck(std::shared_ptr<const ToolpathCheck> check);
    // What is drawn now; null before the first program.
    const ToolpathCheck* Shown() const { return Check_.get(); }
    // The program line whose moves are drawn highlighted; -1 for none.
    void SetHighlightedLine(int line);
    int HighlightedLine() const { return Highlighted_; }
    void SetStretchX(bool stretch);
    bool StretchX() const { return StretchX_; }
    // Zooms so the bar and the part (with the moves near them) fill the
    // drawing area: above the axis, with a little of the side below it.
    void Fit();
    // Where the scene is drawn when fitted: the view less the legend's band
    // at the top and the directions' band at the bottom.
    QRectF DrawingArea() const;

    // The widget position of a point given in millimetres (X on diameter).
    QPointF ToWidget(double x, double z) const;

signals:
    // A click on (or right next to) a move: its program line.
    void MoveClicked(int line);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    struct Bounds {
        double LowZ = -1, HighZ = 1, LowR = 0, HighR = 1;
    };
    Bounds SceneBounds() const;
    // Fit()'s scale and offsets, without the repaint.
    void FitScale();
    int MoveNear(QPointF position) const;
    // The straight segments (widget coordinates) a move is drawn with: an
    // arc's chords, a dog-leg rapid's legs, or the move itself.
    template <class Visit> void ForEachDrawnSegment(const ToolMove& move, Visit visit) const;
    // Everything but the highlight: the bar, the part, the path, the
    // findings, the guides and the legend.
    void DrawScene(class QPainter& painter) const;
    // The highlighted line's moves, the nose and the boring bar there.
    void DrawHighlight(class QPainter& painter) const;
    void DrawGuides(class QPainter& painter) const;
    void DrawLegend(class QPainter& painter) const;

    std::shared_ptr<const ToolpathCheck> Check_;
    int Highlighted_ = -1;
    bool StretchX_ = false;
    bool UserMoved_ = false; // zoomed or panned by the operator since the last fit
    // Widget = (Z * ScaleZ + OffsetZ, OffsetR - R * ScaleR).
    double ScaleZ_ = 1;
    double ScaleR_ = 1;
    double OffsetZ_ = 0;
    double OffsetR_ = 0;
    // The scene as last drawn, and what it was drawn from: a paint that
    // finds the same copies the picture instead of drawing it again.
    struct PictureKey {
        const ToolpathCheck* Check = nullptr;
        double ScaleZ = 0, ScaleR = 0, OffsetZ = 0, OffsetR = 0;
        QSize Size;
        qreal PixelRatio = 1;
        qint64 Palette = 0;
        QString Font; // the legend's and the notes' words
        bool operator==(const PictureKey&) const = default;
    };
    PictureKey CurrentPictureKey() const;
    QPixmap Picture_;
    PictureKey PictureKey_;
    QPointF DragFrom_;
    bool Dragging_ = false;
    bool Dragged_ = false;
};

} // namespace tapergcode
