#include "ui/ToolpathView.h"

#include "generator/GenerateGCode.h"
#include "ui/PixelSegments.h"
#include "ui/Tones.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <optional>

namespace tapergcode {

namespace {

constexpr double FitMargin = 0.06;       // share of the view left free around the scene
constexpr double PickDistance = 6;       // pixels within which a click takes a move
constexpr double WheelStep = 1.2;        // zoom per notch of the wheel
constexpr double ChuckWidthShare = 0.04; // the chuck's drawn width, as a share of the scene
constexpr double MostChordsDrawn = 512;  // per arc
constexpr double LegendBand = 22;        // pixels at the top kept for the legend
constexpr double GuideBand = 50;         // pixels at the bottom kept for the directions and notes
// How far beyond the bar a move still counts for the fit, as a share of the
// bar's size: the approach and the clearances, not a retract to the far end
// of the machine.
constexpr double NearBarShare = 0.25;
// How much of the side below the axis a fit shows, as a share of the bar's radius.
constexpr double BelowAxisShare = 0.12;

QColor FeedColour()
{
    return QColor(30, 110, 220);
}
QColor RapidColour()
{
    return QColor(230, 120, 0);
}
QColor HighlightColour()
{
    return QColor(220, 0, 180);
}

// Asks for the view's repaint once the program's text is painted.
const QEvent::Type RepaintAfterText = static_cast<QEvent::Type>(QEvent::registerEventType());

// The distance from a point to a segment, in pixels.
double DistanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    const QPointF nearest = a + t * ab;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

} // namespace

ToolpathView::ToolpathView(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(200, 150);
    setMouseTracking(false);
    setCursor(Qt::OpenHandCursor);
}

void ToolpathView::ShowCheck(std::shared_ptr<const ToolpathCheck> check)
{
    Check_ = std::move(check);
    Picture_ = QPixmap(); // a later check may come at the same address
    // The picture follows the program, fitted, until the operator zooms or
    // pans; from then on it keeps their view until a double-click.
    if (!UserMoved_) {
        FitScale();
    }
    // The program's text is painted first, the picture after it: asked for
    // behind the text's own paint (both wait at low priority, this one
    // posted later), so a key shows its text without waiting for the view.
    QCoreApplication::postEvent(this, new QEvent(RepaintAfterText), Qt::LowEventPriority);
}

bool ToolpathView::event(QEvent* event)
{
    if (event->type() == RepaintAfterText) {
        update();
        return true;
    }
    return QWidget::event(event);
}

void ToolpathView::SetHighlightedLine(int line)
{
    if (line != Highlighted_) {
        Highlighted_ = line;
        update();
    }
}

void ToolpathView::SetStretchX(bool stretch)
{
    StretchX_ = stretch;
    UserMoved_ = false;
    Fit();
}

ToolpathView::Bounds ToolpathView::SceneBounds() const
{
    Bounds bounds;
    if (!Check_) {
        return bounds;
    }
    bool any = false;
    const auto include = [&](double x, double z) {
        const double r = x / 2;
        if (!std::isfinite(r) || !std::isfinite(z)) {
            return;
        }
        if (!any) {
            bounds = {z, z, r, r};
            any = true;
        }
        bounds.LowZ = std::min(bounds.LowZ, z);
        bounds.HighZ = std::max(bounds.HighZ, z);
        bounds.LowR = std::min(bounds.LowR, r);
        bounds.HighR = std::max(bounds.HighR, r);
    };
    if (const auto& stock = Check_->Stock) {
        // The bar and the part, and the moves near them: a retract to the far
        // end of the machine would shrink the part to a few pixels.
        include(0, stock->ChuckZ);
        include(stock->BarX, stock->BarEndZ);
        for (const ToolPoint& point : stock->Outline) {
            include(point.X, point.Z);
        }
        const Bounds bar = bounds;
        const double marginZ = (bar.HighZ - bar.LowZ) * NearBarShare;
        const double marginR = (bar.HighR - bar.LowR) * NearBarShare;
        const auto nearBar = [&](const ToolPoint& point) {
            const double r = point.X / 2;
            return point.Z >= bar.LowZ - marginZ && point.Z <= bar.HighZ + marginZ && r >= bar.LowR - marginR &&
                   r <= bar.HighR + marginR;
        };
        for (const ToolMove& move : Check_->Program.Moves) {
            for (const ToolPoint& point : {move.Start, move.End}) {
                if (nearBar(point)) {
                    include(point.X, point.Z);
                }
            }
        }
        // Above the axis, where the part's half-section is; a little of the
        // mirrored side shows that the bar turns.
        bounds.LowR = std::min(bounds.LowR, -bounds.HighR * BelowAxisShare);
    } else {
        for (const ToolMove& move : Check_->Program.Moves) {
            include(move.Start.X, move.Start.Z);
            include(move.End.X, move.End.Z);
        }
        bounds.LowR = std::min(bounds.LowR, -bounds.HighR);
    }
    if (!(bounds.HighZ - bounds.LowZ > 1e-9)) {
        bounds.LowZ -= 1;
        bounds.HighZ += 1;
    }
    if (!(bounds.HighR - bounds.LowR > 1e-9)) {
        bounds.HighR += 1;
    }
    return bounds;
}

QRectF ToolpathView::DrawingArea() const
{
    const double height = std::max(1.0, this->height() - LegendBand - GuideBand);
    return {0, LegendBand, static_cast<double>(std::max(1, width())), height};
}

void ToolpathView::Fit()
{
    FitScale();
    update();
}

void ToolpathView::FitScale()
{
    const Bounds bounds = SceneBounds();
    const QRectF area = DrawingArea();
    const double width = area.width() * (1 - 2 * FitMargin);
    const double height = area.height() * (1 - 2 * FitMargin);
    const double spanZ = (bounds.HighZ - bounds.LowZ) * (1 + ChuckWidthShare);
    const double spanR = bounds.HighR - bounds.LowR;
    ScaleZ_ = width / spanZ;
    ScaleR_ = height / spanR;
    if (!StretchX_) {
        ScaleZ_ = ScaleR_ = std::min(ScaleZ_, ScaleR_);
    }
    const double middleZ = (bounds.LowZ - spanZ * ChuckWidthShare / 2 + bounds.HighZ) / 2;
    const double middleR = (bounds.LowR + bounds.HighR) / 2;
    OffsetZ_ = area.center().x() - middleZ * ScaleZ_;
    OffsetR_ = area.center().y() + middleR * ScaleR_;
}

QPointF ToolpathView::ToWidget(double x, double z) const
{
    return {z * ScaleZ_ + OffsetZ_, OffsetR_ - x / 2 * ScaleR_};
}

void ToolpathView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!UserMoved_) {
        Fit();
    }
}

ToolpathView::PictureKey ToolpathView::CurrentPictureKey() const
{
    return {Check_.get(),         ScaleZ_,     ScaleR_, OffsetZ_, OffsetR_, size(), devicePixelRatioF(),
            palette().cacheKey(), font().key()};
}

void ToolpathView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!Check_) {
        painter.fillRect(rect(), palette().color(QPalette::Base));
        return;
    }
    // The picture of the program and its check is drawn once; a key that
    // only moves the highlight repaints from it.
    if (const PictureKey key = CurrentPictureKey(); Picture_.isNull() || !(key == PictureKey_)) {
        Picture_ = QPixmap(size() * devicePixelRatioF());
        Picture_.setDevicePixelRatio(devicePixelRatioF());
        QPainter picture(&Picture_);
        DrawScene(picture);
        PictureKey_ = key;
    }
    painter.drawPixmap(0, 0, Picture_);
    painter.setClipRect(DrawingArea());
    DrawHighlight(painter);
}

void ToolpathView::DrawScene(QPainter& painter) const
{
    painter.fillRect(rect(), palette().color(QPalette::Base));
    const QColor ink = palette().color(QPalette::Text);
    // The scene stays in its area: the legend and the directions have
    // bands of their own, and nothing is drawn over them.
    painter.setClipRect(DrawingArea());

    if (const auto& stock = Check_->Stock) {
        // The bar, and the chuck holding it beyond the drawn end.
        const QPointF barLow = ToWidget(0, stock->ChuckZ);
        const QPointF barHigh = ToWidget(stock->BarX, stock->BarEndZ);
        const QPointF barMirror = ToWidget(-stock->BarX, stock->BarEndZ);
        const QColor barFill(120, 140, 160, 70);
        painter.fillRect(QRectF(barLow, barHigh).normalized(), barFill);
        painter.fillRect(QRectF(barLow, barMirror).normalized(), QColor(120, 140, 160, 35));
        const double chuckWidth = std::max(12.0, (barHigh.x() - barLow.x()) * ChuckWidthShare);
        const QRectF chuck(QPointF(barLow.x() - chuckWidth, barHigh.y() - 10), QPointF(barLow.x(), barMirror.y() + 10));
        painter.fillRect(chuck.normalized(), QBrush(ink, Qt::BDiagPattern));
        painter.setPen(ink);
        painter.drawText(chuck.normalized().adjusted(0, -18, 40, 0).topLeft() + QPointF(0, 12), tr("Chuck"));
        if (stock->Bore && !stock->Outline.empty()) {
            // The pilot hole, open to the bar's end, as deep as the socket.
            const QPointF holeHigh = ToWidget(stock->Bore->PilotX, stock->BarEndZ);
            const QPointF holeLow = ToWidget(-stock->Bore->PilotX, stock->Outline.back().Z);
            painter.fillRect(QRectF(holeLow, holeHigh).normalized(), palette().color(QPalette::Base));
        }

        // The finished part's outline, closed along the axis to the chuck.
        QPolygonF outline;
        outline << ToWidget(0, stock->ChuckZ);
        for (auto point = stock->Outline.rbegin(); point != stock->Outline.rend(); ++point) {
            if (point == stock->Outline.rbegin()) {
                outline << ToWidget(point->X, stock->ChuckZ);
            }
            outline << ToWidget(point->X, point->Z);
        }
        QPolygonF mirrored;
        for (const QPointF& point : outline) {
            mirrored << QPointF(point.x(), 2 * barLow.y() - point.y());
        }
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(ink, 2));
        painter.drawPolyline(outline);
        QColor faint = ink;
        faint.setAlpha(90);
        painter.setPen(QPen(faint, 1));
        painter.drawPolyline(mirrored);
        painter.setRenderHint(QPainter::Antialiasing, false);
        if (stock->GaugeLine) {
            // The gauge line across the taper, where its socket's mouth
            // (or a socket's own) stands: the diameter a gauge is read at.
            const QPointF high = ToWidget(stock->GaugeLine->X, stock->GaugeLine->Z);
            const QPointF low = ToWidget(-stock->GaugeLine->X, stock->GaugeLine->Z);
            painter.setPen(QPen(ink, 1, Qt::DashDotLine));
            painter.drawLine(QPointF(high.x(), high.y() - 8), QPointF(low.x(), low.y() + 8));
            painter.setPen(ink);
            // Beside the line, on its left where the right would leave the
            // drawing (a socket's gauge line stands at the bar's end).
            const QString caption = tr("gauge line");
            const double width = painter.fontMetrics().horizontalAdvance(caption);
            const double left = high.x() + 3 + width > DrawingArea().right() ? high.x() - 3 - width : high.x() + 3;
            painter.drawText(QPointF(left, high.y() - 10), caption);
        }
    }
    DrawGuides(painter);
    DrawLegend(painter);

    // The path: feed moves solid, rapids dashed, both as one batch each.
    std::vector<QLineF> feeds;
    std::vector<QLineF> rapids;
    PixelSegments feedPixels;
    PixelSegments rapidPixels;
    for (const ToolMove& move : Check_->Program.Moves) {
        const bool feed = move.Kind == MoveKind::Feed;
        ForEachDrawnSegment(move, [&](const QLineF& line) {
            if ((feed ? feedPixels : rapidPixels).IsNew(line)) {
                (feed ? feeds : rapids).push_back(line);
            }
        });
    }
    painter.setPen(QPen(FeedColour(), 1));
    painter.drawLines(feeds.data(), static_cast<int>(feeds.size()));
    painter.setPen(QPen(RapidColour(), 1, Qt::DashLine));
    painter.drawLines(rapids.data(), static_cast<int>(rapids.size()));
    // Where each finding is deepest.
    painter.setPen(QPen(ToneColour(palette(), Tone::Error), 2));
    painter.setBrush(Qt::NoBrush);
    for (const Finding& finding : Check_->Cutting.Findings) {
        painter.drawEllipse(ToWidget(finding.Where.X, finding.Where.Z), 5, 5);
    }
    // The notes in the bottom band, at the right, one above the other.
    painter.setClipping(false);
    int notesHeight = 0;
    if (Check_->NotChecked) {
        painter.setPen(ToneColour(palette(), Tone::NotChecked));
        QFont bold = painter.font();
        bold.setBold(true);
        painter.setFont(bold);
        painter.drawText(rect().adjusted(8, 6, -8, -6), Qt::AlignBottom | Qt::AlignRight,
                         tr("Not checked from line %1 on").arg(Check_->NotChecked->Line + 1));
        notesHeight += painter.fontMetrics().height();
    }
    if (Check_->Stock && Check_->Stock->BarThinnerThanPart) {
        painter.setPen(ToneColour(palette(), Tone::Error));
        QFont bold = painter.font();
        bold.setBold(true);
        painter.setFont(bold);
        painter.drawText(rect().adjusted(8, 6, -8, -6 - notesHeight), Qt::AlignBottom | Qt::AlignRight, BarTooThinText);
    }
}

void ToolpathView::DrawHighlight(QPainter& painter) const
{
    // The highlighted line's moves, drawn over the picture.
    std::vector<QLineF> highlighted;
    std::optional<ToolMove> highlightedMove; // the last move of the highlighted line
    if (Highlighted_ >= 0) {
        for (const ToolMove& move : Check_->Program.Moves) {
            if (static_cast<int>(move.Line) == Highlighted_) {
                highlightedMove = move;
                ForEachDrawnSegment(move, [&](const QLineF& line) { highlighted.push_back(line); });
            }
        }
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(HighlightColour(), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLines(highlighted.data(), static_cast<int>(highlighted.size()));
    if (highlightedMove && Check_->Nose.Round()) {
        // The nose where the highlighted move ends, at the drawing's scale
        // (both axes' scales: the view may stretch X), and its centre.
        const ToolPoint centre = Check_->Nose.CentreAt(highlightedMove->End);
        const double r = Check_->Nose.Radius;
        const QPointF middle = ToWidget(centre.X, centre.Z);
        const QPointF edgeX = ToWidget(centre.X + 2 * r, centre.Z);
        const QPointF edgeZ = ToWidget(centre.X, centre.Z + r);
        const double rx = std::max(2.0, std::abs(edgeZ.x() - middle.x()));
        const double ry = std::max(2.0, std::abs(edgeX.y() - middle.y()));
        painter.setPen(QPen(HighlightColour(), 1.5));
        painter.drawEllipse(middle, rx, ry);
        painter.drawPoint(middle);
    }

    if (const auto& stock = Check_->Stock; stock && stock->Bore) {
        // The boring bar, at the highlighted move or where the last cut
        // ended: its body's outline from the tip toward the centre and out
        // of the bore.
        std::optional<ToolMove> at = highlightedMove;
        for (auto move = Check_->Program.Moves.rbegin(); !at && move != Check_->Program.Moves.rend(); ++move) {
            if ((*move).Kind == MoveKind::Feed) {
                at = *move;
            }
        }
        if (at) {
            const double top = std::max(stock->BarEndZ, at->End.Z) + 0.15 * (stock->BarEndZ - stock->ChuckZ);
            const QRectF body(ToWidget(at->End.X, at->End.Z),
                              ToWidget(at->End.X - 2 * stock->Bore->BoringBarDiameter, top));
            // An outline only: the pilot hole and the wall stay in sight
            // through it.
            painter.setPen(QPen(HighlightColour(), 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(body.normalized());
        }
    }
}

void ToolpathView::DrawGuides(QPainter& painter) const
{
    const QColor ink = palette().color(QPalette::Text);
    // The lathe axis, across the whole view.
    const double axisY = ToWidget(0, 0).y();
    painter.setPen(QPen(QColor(128, 128, 128), 1, Qt::DashDotLine));
    painter.drawLine(QPointF(0, axisY), QPointF(width(), axisY));

    // The directions, in the band at the bottom left.
    painter.save();
    painter.setClipping(false);
    const QPointF origin(18, height() - 12);
    const double length = 30;
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(ink, 1.5));
    const auto arrow = [&](QPointF tip, QPointF back1, QPointF back2, const QString& label, QPointF labelAt) {
        painter.drawLine(origin, tip);
        painter.drawLine(tip, back1);
        painter.drawLine(tip, back2);
        painter.drawText(labelAt, label);
    };
    arrow(origin + QPointF(length, 0), origin + QPointF(length - 6, -4), origin + QPointF(length - 6, 4), "+Z",
          origin + QPointF(length + 4, 5));
    // Behind the centre line the program's X runs negative away from the
    // axis: the part is drawn on its usual side, the arrow says so.
    const bool mirrored = Check_ && Check_->MirrorX;
    arrow(origin + QPointF(0, -length), origin + QPointF(-4, -length + 6), origin + QPointF(4, -length + 6),
          mirrored ? "-X" : "+X", origin + QPointF(-6, -length - 5));
    painter.restore();
}

void ToolpathView::DrawLegend(QPainter& painter) const
{
    // One row in the top band: what each kind of line and fill stands for.
    painter.save();
    painter.setClipping(false);
    const QColor ink = palette().color(QPalette::Text);
    const double middle = LegendBand / 2;
    // Narrow (a laptop's panel), the samples and gaps shrink so that every
    // word, "finding" the last, stays in the row.
    double textWidth = 0;
    for (const QString& name : {tr("bar"), tr("part"), tr("feed"), tr("rapid"), tr("finding")}) {
        textWidth += painter.fontMetrics().horizontalAdvance(name);
    }
    const bool tight = 8 + textWidth + 5 * (20 + 12) > width();
    const double sample = tight ? 10 : 16;
    const double gap = tight ? 5 : 12;
    double x = 8;
    const auto label = [&](const QString& text) {
        painter.setPen(ink);
        painter.drawText(QPointF(x, middle + painter.fontMetrics().ascent() / 2.0 - 1), text);
        x += painter.fontMetrics().horizontalAdvance(text) + gap;
    };
    painter.fillRect(QRectF(x, middle - 5, sample, 10), QColor(120, 140, 160, 110));
    x += sample + 4;
    label(tr("bar"));
    painter.setPen(QPen(ink, 2));
    painter.drawLine(QPointF(x, middle), QPointF(x + sample, middle));
    x += sample + 4;
    label(tr("part"));
    painter.setPen(QPen(FeedColour(), 1.5));
    painter.drawLine(QPointF(x, middle), QPointF(x + sample, middle));
    x += sample + 4;
    label(tr("feed"));
    painter.setPen(QPen(RapidColour(), 1.5, Qt::DashLine));
    painter.drawLine(QPointF(x, middle), QPointF(x + sample, middle));
    x += sample + 4;
    label(tr("rapid"));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(ToneColour(palette(), Tone::Error), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(x + 6, middle), 5, 5);
    painter.setRenderHint(QPainter::Antialiasing, false);
    x += 16;
    label(tr("finding"));
    painter.restore();
}

template <class Visit> void ToolpathView::ForEachDrawnSegment(const ToolMove& move, Visit visit) const
{
    const auto segment = [&](const ToolPoint& from, const ToolPoint& to) {
        visit(QLineF(ToWidget(from.X, from.Z), ToWidget(to.X, to.Z)));
    };
    if (move.Arc) {
        // Chords a quarter of a pixel from the arc at most, and never more
        // than a few hundred: the picture of an arc, not its check.
        const double sagitta = 0.25 / std::max({ScaleZ_, ScaleR_, 1e-9});
        ForEachChord(move, std::min(ChordCount(move, sagitta), MostChordsDrawn), segment);
        return;
    }
    const RapidMotion& rapids = Check_->Rapids;
    const bool bothAxes = move.Start.X != move.End.X && move.Start.Z != move.End.Z;
    if (move.Kind == MoveKind::Rapid && rapids.Path == RapidPath::DogLeg && bothAxes && move.StartKnown) {
        if (rapids.RatesKnown()) {
            const ToolPoint corner = DogLegCorner(move, rapids);
            segment(move.Start, corner);
            segment(corner, move.End);
        } else {
            // Each axis at its own unknown speed: any path in the rectangle
            // between the ends, drawn as its two extremes.
            segment(move.Start, {move.End.X, move.Start.Z});
            segment({move.End.X, move.Start.Z}, move.End);
            segment(move.Start, {move.Start.X, move.End.Z});
            segment({move.Start.X, move.End.Z}, move.End);
        }
        return;
    }
    segment(move.Start, move.End);
}

int ToolpathView::MoveNear(QPointF position) const
{
    if (!Check_) {
        return -1;
    }
    int nearestLine = -1;
    double nearest = PickDistance;
    for (const ToolMove& move : Check_->Program.Moves) {
        ForEachDrawnSegment(move, [&](const QLineF& line) {
            const double distance = DistanceToSegment(position, line.p1(), line.p2());
            if (distance <= nearest) {
                nearest = distance;
                nearestLine = static_cast<int>(move.Line);
            }
        });
    }
    return nearestLine;
}

void ToolpathView::wheelEvent(QWheelEvent* event)
{
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0) {
        return;
    }
    // Zoom about the point under the mouse, which stays where it is.
    const double factor = std::pow(WheelStep, notches);
    const QPointF at = event->position();
    OffsetZ_ = at.x() - (at.x() - OffsetZ_) * factor;
    OffsetR_ = at.y() - (at.y() - OffsetR_) * factor;
    ScaleZ_ *= factor;
    ScaleR_ *= factor;
    UserMoved_ = true;
    update();
    event->accept();
}

void ToolpathView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        Dragging_ = true;
        Dragged_ = false;
        DragFrom_ = event->position();
        setCursor(Qt::ClosedHandCursor);
    }
}

void ToolpathView::mouseMoveEvent(QMouseEvent* event)
{
    if (!Dragging_) {
        return;
    }
    const QPointF delta = event->position() - DragFrom_;
    if (!Dragged_ && std::hypot(delta.x(), delta.y()) < 3) {
        return; // a click's small tremor is not a drag
    }
    Dragged_ = true;
    UserMoved_ = true;
    OffsetZ_ += delta.x();
    OffsetR_ += delta.y();
    DragFrom_ = event->position();
    update();
}

void ToolpathView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !Dragging_) {
        return;
    }
    Dragging_ = false;
    setCursor(Qt::OpenHandCursor);
    if (!Dragged_) {
        if (const int line = MoveNear(event->position()); line >= 0) {
            emit MoveClicked(line);
        }
    }
}

void ToolpathView::mouseDoubleClickEvent(QMouseEvent*)
{
    UserMoved_ = false;
    Fit();
}

} // namespace tapergcode
