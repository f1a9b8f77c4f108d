#include "toolpath/CuttingSimulation.h"

#include "StockProfile.h"
#include "toolpath/MovePath.h"
#include "toolpath/NoseEnvelope.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace tapergcode {

namespace {

using Piece = RadiusProfile::Piece;

// A profile longer than this many pieces (80 MB of them) comes only from a
// path that zigzags over itself a million times; the check stops there and
// says the program is not checked from that line.
constexpr std::size_t MostStockPieces = 2000000;

// The Z stretch the simulation covers: the bar, the part and every move,
// with a margin so nothing sits on an end.
struct Extent {
    double Low;
    double High;
};

Extent CoveredExtent(const MoveList& moves, const StockAndPart& stock)
{
    double low = std::min(stock.ChuckZ, stock.BarEndZ);
    double high = stock.BarEndZ;
    for (const ToolPoint& point : stock.Outline) {
        low = std::min(low, point.Z);
        high = std::max(high, point.Z);
    }
    for (const ToolMove& move : moves) {
        low = std::min({low, move.Start.Z, move.End.Z});
        high = std::max({high, move.Start.Z, move.End.Z});
        if (move.Arc) {
            // An arc reaches as far along Z as its circle at most.
            const double radius = std::hypot(move.Start.X / 2 - move.Centre.X / 2, move.Start.Z - move.Centre.Z);
            low = std::min(low, move.Centre.Z - radius);
            high = std::max(high, move.Centre.Z + radius);
        }
    }
    return {low - 1, high + 1};
}

// An outline (the part, or the part a first program left) as a profile of
// radii, never above `barRadius`: within the bar,
// where the bar is thinner what can be made of it is the bar itself.
RadiusProfile OutlineProfile(const std::vector<ToolPoint>& outline, const Extent& extent, double barRadius)
{
    std::vector<ToolPoint> points(outline.rbegin(), outline.rend()); // shoulder first, toward +Z
    std::vector<Piece> pieces;
    const auto add = [&](double z0, double r0, double z1, double r1) {
        if (!(z1 > z0)) {
            return;
        }
        if ((r0 > barRadius) != (r1 > barRadius)) {
            const double zc = z0 + (z1 - z0) * (barRadius - r0) / (r1 - r0);
            pieces.push_back({z0, zc, std::min(r0, barRadius), barRadius, RadiusProfile::NoLine});
            z0 = zc;
            r0 = barRadius;
        }
        if (z1 > z0) {
            pieces.push_back({z0, z1, std::min(r0, barRadius), std::min(r1, barRadius), RadiusProfile::NoLine});
        }
    };
    double z = extent.Low;
    double radius = barRadius;
    for (const ToolPoint& point : points) {
        const double nextZ = std::max(point.Z, z);
        add(z, radius, nextZ, nextZ > z ? point.X / 2 : radius);
        z = nextZ;
        radius = point.X / 2;
    }
    add(z, 0, extent.High, 0);
    return RadiusProfile(std::move(pieces));
}

// The part as a round nose of `radius` can make it: in each inside corner,
// where a cut toward the chuck meets a shoulder, the nose leaves a fillet
// of its own radius, followed here by chords within CheckSagitta (inside
// the arc, so the fillet's material is never overstated).
std::vector<ToolPoint> WithNoseFillets(const std::vector<ToolPoint>& outline, double radius)
{
    if (outline.size() < 3) {
        return outline;
    }
    std::vector<ToolPoint> filleted{outline.front()};
    const double step = 2 * std::acos(1 - std::fmin(CheckSagitta / radius, 1.0));
    for (std::size_t i = 1; i + 1 < outline.size(); ++i) {
        const ToolPoint& before = outline[i - 1];
        const ToolPoint& corner = outline[i];
        const ToolPoint& after = outline[i + 1];
        const double dr = (corner.X - before.X) / 2;
        const double dz = corner.Z - before.Z;
        const double length = std::hypot(dr, dz);
        const bool inside = dz < 0 && after.Z == corner.Z && after.X > corner.X && length > 0;
        if (!inside) {
            filleted.push_back(corner);
            continue;
        }
        // Square to the cut, toward the air.
        const double nr = -dz / length;
        const double nz = dr / length;
        // The nose's centre: a radius off the cut and a radius off the shoulder.
        const double centreZ = corner.Z + radius;
        const double along = (centreZ - before.Z - radius * nz) / (dz / length);
        const double centreR = before.X / 2 + radius * nr + along * dr / length;
        const double touchR = centreR - radius * nr; // where it leaves the cut
        const double touchZ = centreZ - radius * nz;
        if (along < 0 || touchZ > before.Z || touchR >= after.X / 2) {
            filleted.push_back(corner); // too short a cut or shoulder for the fillet
            continue;
        }
        const double from = std::atan2(-nz, -nr); // angles about the centre, in (R, Z)
        // Toward the chuck: the shoulder's touch point; on a shoulder lower
        // than the nose's centre (a bar standing little above the part)
        // the fillet ends where it meets the shoulder's top.
        const double to = centreR > after.X / 2 ? -std::acos((after.X / 2 - centreR) / radius) : -std::numbers::pi / 2;
        const long long chords = std::max(1LL, static_cast<long long>(std::ceil(std::fabs(to - from) / step)));
        filleted.push_back({2 * touchR, touchZ});
        for (long long k = 1; k <= chords; ++k) {
            const double angle = from + (to - from) * static_cast<double>(k) / static_cast<double>(chords);
            filleted.push_back({2 * (centreR + radius * std::cos(angle)), centreZ + radius * std::sin(angle)});
        }
    }
    filleted.push_back(outline.back());
    return filleted;
}

RadiusProfile::Sweep SweepOf(const ToolPoint& start, const ToolPoint& end)
{
    double z0 = start.Z;
    double r0 = start.X / 2;
    double z1 = end.Z;
    double r1 = end.X / 2;
    if (z1 < z0) {
        std::swap(z0, z1);
        std::swap(r0, r1);
    }
    if (!(z1 > z0)) {
        return {z0, z0, std::min(r0, r1), std::min(r0, r1)};
    }
    return {z0, z1, r0, std::min(r0, r1)};
}

// A move that crosses the axis more than it runs along it: its depth is
// the slice of the bar's end it takes off, along Z; any other move's is
// across the bar, on diameter.
bool IsFacingMove(const ToolPoint& start, const ToolPoint& end)
{
    return std::fabs(end.X - start.X) / 2 > std::fabs(end.Z - start.Z);
}

class Simulation {
public:
    Simulation(const MoveList& moves, const StockAndPart& stock, const RapidMotion& rapids, double tolerance,
               const ToolNose& nose)
        : Moves_(moves), Rapids_(rapids), RadiusTolerance_(tolerance / 2), Nose_(nose), BarX_(stock.BarX),
          BoringBarDiameter_(stock.Bore ? stock.Bore->BoringBarDiameter : 0)
    {
        const Extent extent = CoveredExtent(moves, stock);
        Stock_.emplace(stock.StartOutline.empty()
                           ? RadiusProfile(extent.Low, extent.High, stock.BarX / 2, stock.BarEndZ)
                           : OutlineProfile(stock.StartOutline, extent, stock.BarX / 2));
        Result.Part = OutlineProfile(stock.Outline, extent, stock.BarX / 2);
        // The part never grows toward +Z: moved toward the chuck it is the
        // part less the tolerance along Z, moved away it is the part with it.
        // A cut below the part is one even where the bar is too thin for it.
        PartLessTolerance_ =
            OutlineProfile(stock.Outline, extent, std::numeric_limits<double>::infinity()).Shifted(-tolerance);
        PartNeverRises_ = PartLessTolerance_.NeverRises();
        // A round nose leaves its fillet in the inside corners: no stock left.
        PartWithTolerance_ =
            (nose.Round() ? OutlineProfile(WithNoseFillets(stock.Outline, nose.Radius), extent, stock.BarX / 2)
                          : Result.Part)
                .Shifted(tolerance);
        if (stock.BarThinnerThanPart) {
            double widest = 0;
            ToolPoint where;
            for (const ToolPoint& point : stock.Outline) {
                if (point.X - stock.BarX > widest) {
                    widest = point.X - stock.BarX;
                    where = point;
                }
            }
            Result.Findings.push_back({FindingKind::BarThinnerThanPart, RadiusProfile::NoLine, widest, where});
        }
    }

    void Run(const std::stop_token& stop)
    {
        // Asking the token at every move would cost more than most moves.
        constexpr std::size_t MovesBetweenStopQuestions = 1024;
        bool cutting = false;
        std::size_t index = 0;
        for (const ToolMove& move : Moves_) {
            if (++index % MovesBetweenStopQuestions == 0 && stop.stop_requested()) {
                Result.Incomplete = true;
                Result.IncompleteLine = move.Line;
                return;
            }
            if (BoringBarDiameter_ > 0) {
                ForEachChord(move, move.Arc ? ChordCount(move, CheckSagitta) : 1,
                             [&](const ToolPoint& from, const ToolPoint& to) { BarBody(move.Line, from, to); });
            }
            if (move.Kind == MoveKind::Rapid) {
                Rapid(move);
                cutting = false;
            } else {
                bool cuts = false;
                ForEachChord(
                    move, move.Arc ? ChordCount(move, CheckSagitta) : 1,
                    [&](const ToolPoint& from, const ToolPoint& to) { cuts = Feed(move.Line, from, to) || cuts; });
                if (cuts && !cutting) {
                    ++Result.CuttingPasses;
                }
                cutting = cuts;
            }
            if (Stock_->PieceCount() > MostStockPieces) {
                Result.Incomplete = true;
                Result.IncompleteLine = move.Line;
                Result.Stock = Stock_->Whole();
                return;
            }
        }
        Result.Stock = Stock_->Whole();
        StockLeft();
        std::stable_sort(Result.Findings.begin(), Result.Findings.end(), [](const Finding& a, const Finding& b) {
            const auto order = [](const Finding& f) { return f.Line == RadiusProfile::NoLine ? 0 : f.Line + 1; };
            return order(a) < order(b);
        });
    }

    CuttingResult Result;

private:
    RadiusProfile::Excess AboveLine(const ToolPoint& from, const ToolPoint& to) const
    {
        return Stock_->MostAboveLine(from.Z, from.X / 2, to.Z, to.X / 2, RadiusTolerance_);
    }

    // How far the stock stands above the tool moving straight from one
    // imaginary-tip position to another: above the point, or above the
    // band the round nose sweeps.
    RadiusProfile::Excess AboveTool(const ToolPoint& from, const ToolPoint& to)
    {
        if (!Nose_.Round()) {
            return AboveLine(from, to);
        }
        if (InShadow(from, to)) {
            return {};
        }
        // The band lies above and in front of the line its discs' lower
        // corners follow: where nothing stands above that line, nothing
        // stands above the band (most rapids).
        const RadiusProfile::Excess bound = AboveLine(LowerCorner(from), LowerCorner(to));
        if (!(bound.Amount > RadiusTolerance_)) {
            return bound;
        }
        NoseEnvelope(Nose_.CentreAt(from), Nose_.CentreAt(to), Nose_.Radius, CheckSagitta, Chain_);
        RadiusProfile::Excess deepest;
        for (std::size_t i = 1; i < Chain_.size(); ++i) {
            const RadiusProfile::Excess piece = AboveLine(Chain_[i - 1], Chain_[i]);
            if (piece.Amount > deepest.Amount) {
                deepest = piece;
            }
        }
        return deepest;
    }

    void Rapid(const ToolMove& move)
    {
        RadiusProfile::Excess deepest;
        if (Rapids_.Path == RapidPath::Straight || move.Start.X == move.End.X || move.Start.Z == move.End.Z) {
            deepest = AboveTool(move.Start, move.End);
        } else if (Rapids_.RatesKnown()) {
            const ToolPoint corner = DogLegCorner(move, Rapids_);
            const RadiusProfile::Excess first = AboveTool(move.Start, corner);
            const RadiusProfile::Excess second = AboveTool(corner, move.End);
            deepest = first.Amount >= second.Amount ? first : second;
        } else {
            // Any path between the ends: the rectangle they span. The
            // material in it stands highest at its end toward the chuck, and
            // the tool comes nearest the axis at its inner edge (a round
            // nose's lowest point, taken at its corner toward the chuck).
            const ToolPoint start = LowerCorner(move.Start);
            const ToolPoint end = LowerCorner(move.End);
            const double r0 = start.X / 2;
            const double r1 = end.X / 2;
            const double inner = (r0 < 0) != (r1 < 0) ? 0.0 : std::min(std::fabs(r0), std::fabs(r1));
            const double lowZ = std::min(start.Z, end.Z);
            const double radius = Stock_->RadiusAfter(lowZ);
            deepest = {radius - inner, lowZ, radius, RadiusProfile::NoLine};
        }
        if (deepest.Amount > RadiusTolerance_) {
            Result.Findings.push_back({FindingKind::RapidThroughStock,
                                       move.Line,
                                       2 * deepest.Amount,
                                       {2 * deepest.Radius - 2 * deepest.Amount, deepest.Z}});
        }
    }

    // A boring bar's body is a cylinder of its diameter with the tip on
    // its edge: across the axis it reaches 2D - x (on diameter) from the
    // centre, seen from outside 2 BarX - 2D - x'. Only where that lies
    // beyond the tip's own circle (x' > BarX - D) is it a side of its own;
    // within it the tip's sweep covers the body.
    void BarBody(std::size_t line, const ToolPoint& from, const ToolPoint& to)
    {
        const double beyond = BarX_ - BoringBarDiameter_;
        const double a = from.X - beyond;
        const double b = to.X - beyond;
        if (!(a > 0) && !(b > 0)) {
            return;
        }
        // The part of the move on which the far side stands out.
        const auto at = [&](double t) { return ToolPoint{from.X + (to.X - from.X) * t, from.Z + (to.Z - from.Z) * t}; };
        const double t = (a > 0) == (b > 0) ? 0.0 : a / (a - b);
        const ToolPoint start = a > 0 ? from : at(t);
        const ToolPoint end = b > 0 ? to : at(t);
        const auto farSide = [&](const ToolPoint& tip) {
            return ToolPoint{2 * BarX_ - 2 * BoringBarDiameter_ - tip.X, tip.Z};
        };
        const RadiusProfile::Excess touch = AboveLine(farSide(start), farSide(end));
        if (!(touch.Amount > RadiusTolerance_)) {
            return;
        }
        const Finding found{
            FindingKind::BarBodyTouchesWall, line, 2 * touch.Amount, {2 * touch.Radius - 2 * touch.Amount, touch.Z}};
        Finding* last = Result.Findings.empty() ? nullptr : &Result.Findings.back();
        if (last && last->Kind == found.Kind && last->Line == line) {
            last->Depth = std::max(last->Depth, found.Depth);
        } else {
            Result.Findings.push_back(found);
        }
    }

    // Whether the nose moving straight from `from` to `to` stays where a
    // feed has already cleared. A feed that ends with the nose at P lowers
    // the stock to the nose's quarter toward the axis and the chuck and,
    // toward +Z, to the radius of its point nearest the axis: to the
    // disc's shadow. Nothing the program does afterwards raises the stock.
    // The shadow of a disc further from the axis and further toward +Z
    // than P lies nowhere below P's (the shadow never rises toward +Z), so
    // a nose that starts there and moves away from neither the axis nor the
    // chuck sweeps nothing but air: the retract after every pass. The band
    // test would find no more than the chords' difference from the arc
    // there (far under the tolerance). Past the axis a radius is read
    // unsigned, so only a disc wholly on the tool's side counts.
    bool InShadow(const ToolPoint& from, const ToolPoint& to) const
    {
        if (!Shadow_) {
            return false;
        }
        const ToolPoint& cleared = *Shadow_;
        return from.X >= cleared.X && from.Z >= cleared.Z && to.X >= from.X && to.Z >= from.Z &&
               Nose_.CentreAt(cleared).X / 2 - Nose_.Radius >= 0;
    }

    // The corner of the box round the nose toward the axis and the chuck.
    ToolPoint LowerCorner(const ToolPoint& tip) const
    {
        if (!Nose_.Round()) {
            return tip;
        }
        const ToolPoint centre = Nose_.CentreAt(tip);
        return {centre.X - 2 * Nose_.Radius, centre.Z - Nose_.Radius};
    }

    // Returns whether the straight piece of a feed move removed material:
    // what the point, or the round nose, sweeps.
    bool Feed(std::size_t line, const ToolPoint& start, const ToolPoint& end)
    {
        const bool facing = IsFacingMove(start, end);
        if (!Nose_.Round()) {
            return FeedPiece(line, start, end, facing);
        }
        // As for a rapid: a band over no stock and clear of the part cuts
        // nothing and finds nothing.
        const ToolPoint lowStart = LowerCorner(start);
        const ToolPoint lowEnd = LowerCorner(end);
        const bool nearPart =
            PartLessTolerance_.MostAbove(SweepOf(lowStart, lowEnd), PartNeverRises_).Amount > RadiusTolerance_;
        if (!(AboveLine(lowStart, lowEnd).Amount > 0) && !nearPart) {
            return false;
        }
        const NoseBand band = NoseArcs(Nose_.CentreAt(start), Nose_.CentreAt(end), Nose_.Radius, CheckSagitta);
        // An arc wholly on the tool's side of the axis goes to the stock
        // as one piece along its chords; one that reaches past the axis
        // (where the stock reads a radius unsigned) chord by chord, and so
        // do a short move's: moves shorter than the nose (a path of many
        // small segments) cut each other's arcs into fragments that cost
        // more to read along their chords than as chords.
        bool alongArcs = std::hypot((end.X - start.X) / 2, end.Z - start.Z) >= Nose_.Radius;
        std::uint32_t kept[2] = {RadiusProfile::NoArc, RadiusProfile::NoArc};
        for (int i = 0; i < band.Count && alongArcs; ++i) {
            const std::optional<std::uint32_t> arc =
                band.Arcs[i].CentreR - band.Arcs[i].Radius >= 0 ? Stock_->AddArc(band.Arcs[i]) : std::nullopt;
            alongArcs = arc.has_value();
            kept[i] = arc.value_or(RadiusProfile::NoArc);
        }
        if (nearPart || !alongArcs) {
            NoseEnvelope(band, Chain_);
        }
        if (nearPart) {
            // Only a band whose corners' line dips into the part can.
            for (std::size_t i = 1; i < Chain_.size(); ++i) {
                Gouge(line, SweepOf(Chain_[i - 1], Chain_[i]));
            }
        }
        // The chain runs from the band's point nearest the axis to its point
        // nearest the chuck, rising as it goes toward the chuck: read the
        // other way it is what the move leaves of the stock, taken out in one
        // step and measured once.
        EnvelopePieces_.clear();
        const ChordArc& nearest = band.Arcs[0];
        const ChordArc& last = band.Arcs[band.Count - 1];
        const double startZ = last.CornerZ(last.Chords);
        const double tailRadius = nearest.CornerR(0);
        if (alongArcs) {
            for (int i = band.Count - 1; i >= 0; --i) {
                const ChordArc& arc = band.Arcs[i];
                if (i + 1 < band.Count) { // the straight side, from the other arc's first corner
                    const ChordArc& next = band.Arcs[i + 1];
                    AddEnvelopePiece(
                        {next.CornerZ(0), arc.CornerZ(arc.Chords), next.CornerR(0), arc.CornerR(arc.Chords)});
                }
                AddEnvelopePiece({arc.CornerZ(arc.Chords), arc.CornerZ(0), arc.CornerR(arc.Chords), arc.CornerR(0),
                                  RadiusProfile::NoLine, kept[i]});
            }
        } else {
            for (std::size_t i = Chain_.size() - 1; i > 0; --i) {
                const ToolPoint& from = Chain_[i];
                const ToolPoint& to = Chain_[i - 1];
                AddEnvelopePiece({from.Z, to.Z, from.X / 2, to.X / 2});
            }
        }
        const bool cuts = Remove(line, {EnvelopePieces_, startZ, tailRadius}, facing, end.X);
        Shadow_ = end;
        return cuts;
    }

    // A chord square to the axis is a face: the next piece starts lower.
    void AddEnvelopePiece(const RadiusProfile::Piece& piece)
    {
        if (piece.Z1 > piece.Z0) {
            EnvelopePieces_.push_back(piece);
        }
    }

    bool FeedPiece(std::size_t line, const ToolPoint& start, const ToolPoint& end, bool facing)
    {
        const RadiusProfile::Sweep sweep = SweepOf(start, end);
        Gouge(line, sweep);
        RadiusProfile::Piece piece;
        return Remove(line, Envelope::Of(sweep, piece), facing, end.X);
    }

    // A cut into the part beyond the tolerance, one finding a program line
    // at its deepest: an arc's chords and a nose's are one move.
    void Gouge(std::size_t line, const RadiusProfile::Sweep& sweep)
    {
        const RadiusProfile::Excess gouge = PartLessTolerance_.MostAbove(sweep, PartNeverRises_);
        if (!(gouge.Amount > RadiusTolerance_)) {
            return;
        }
        // Found beyond the rounding; reported as deep as the true part
        // stands above the tool point there.
        const double toolRadius = gouge.Radius - gouge.Amount;
        const double depth = Result.Part.RadiusAfter(gouge.Z) - toolRadius;
        const Finding found{
            FindingKind::CutBelowPart, line, 2 * std::max(depth, gouge.Amount), {2 * toolRadius, gouge.Z}};
        Finding* last = Result.Findings.empty() ? nullptr : &Result.Findings.back();
        if (last && last->Kind == FindingKind::CutBelowPart && last->Line == line) {
            if (found.Depth > last->Depth) {
                *last = found;
            }
        } else {
            Result.Findings.push_back(found);
        }
    }

    // Takes out what stands above the envelope; returns whether that was
    // more than the tolerance, and keeps the largest cut.
    bool Remove(std::size_t line, const Envelope& envelope, bool facing, double endX)
    {
        // The figure itself only where it may be the largest cut yet.
        const double known = facing ? Result.LargestFacingCut.Depth : Result.LargestCut.Depth / 2;
        const RadiusProfile::Excess removed = Stock_->SustainedCut(envelope, {RadiusTolerance_, known});
        const bool cuts = removed.Amount > RadiusTolerance_;
        if (cuts) {
            if (facing) {
                if (removed.Amount > Result.LargestFacingCut.Depth) {
                    Result.LargestFacingCut = {removed.Amount, line, {endX, envelope.StartZ}};
                }
            } else if (2 * removed.Amount > Result.LargestCut.Depth) {
                Result.LargestCut = {2 * removed.Amount, line, {2 * removed.Radius, removed.Z}};
            }
        }
        Stock_->LowerTo(envelope, line);
        return cuts;
    }

    // Every stretch where the bar stands above the part after the last move
    // is one finding, at its deepest point.
    void StockLeft()
    {
        std::size_t lastFeedLine = RadiusProfile::NoLine;
        for (const ToolMove& move : Moves_) {
            if (move.Kind == MoveKind::Feed) {
                lastFeedLine = move.Line;
            }
        }
        std::optional<Finding> open;
        const auto close = [&] {
            if (open) {
                Result.Findings.push_back(*open);
                open.reset();
            }
        };
        Result.Stock.WalkAgainst(PartWithTolerance_, [&](double z, double stock, double part, std::size_t line) {
            const double excess = stock - part;
            if (!(excess > RadiusTolerance_)) {
                close();
                return;
            }
            if (!open || 2 * excess > open->Depth) {
                const double trueExcess = std::max(excess, stock - Result.Part.RadiusAfter(z));
                open = Finding{FindingKind::StockLeft,
                               line == RadiusProfile::NoLine ? lastFeedLine : line,
                               2 * trueExcess,
                               {2 * stock, z}};
            }
        });
        close();
    }

    const MoveList& Moves_;
    RapidMotion Rapids_;
    double RadiusTolerance_;
    ToolNose Nose_;
    double BarX_;
    double BoringBarDiameter_;                         // 0 unless a socket is bored
    std::vector<ToolPoint> Chain_;                     // the nose's envelope of the move being followed
    std::optional<ToolPoint> Shadow_;                  // where a round nose last stopped a feed (InShadow)
    std::vector<RadiusProfile::Piece> EnvelopePieces_; // the same as what it leaves of the stock
    std::optional<StockProfile> Stock_;                // the bar as the moves leave it
    RadiusProfile PartLessTolerance_;
    bool PartNeverRises_ = false; // PartLessTolerance_'s, so a gouge test reads it only to the tool's end
    RadiusProfile PartWithTolerance_;
};

} // namespace

CuttingResult SimulateCutting(const MoveList& moves, const StockAndPart& stock, const RapidMotion& rapids,
                              double tolerance, std::stop_token stop, const ToolNose& nose)
{
    Simulation simulation(moves, stock, rapids, tolerance, nose);
    simulation.Run(stop);
    return std::move(simulation.Result);
}

} // namespace tapergcode
