#include "toolpath/CuttingSimulation.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tapergcode {

namespace {

using Piece = RadiusProfile::Piece;

// A profile longer than this many pieces comes only from a path that zigzags
// over itself thousands of times; following it further would stall the window.
constexpr std::size_t MostStockPieces = 200000;

// The Z stretch the simulation covers: the bar, the part and every move,
// with a margin so nothing sits on an end.
struct Extent {
    double Low;
    double High;
};

Extent CoveredExtent(const std::vector<ToolMove>& moves, const StockAndPart& stock)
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
    }
    return {low - 1, high + 1};
}

// The part as a profile of radii, never above the bar: where the bar is
// thinner, what can be made of it is the bar itself.
RadiusProfile PartWithinBar(const StockAndPart& stock, const Extent& extent)
{
    const double barRadius = stock.BarX / 2;
    std::vector<ToolPoint> points(stock.Outline.rbegin(), stock.Outline.rend()); // shoulder first, toward +Z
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

RadiusProfile::Sweep SweepOf(const ToolMove& move)
{
    double z0 = move.Start.Z;
    double r0 = move.Start.X / 2;
    double z1 = move.End.Z;
    double r1 = move.End.X / 2;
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
bool IsFacingMove(const ToolMove& move)
{
    return std::fabs(move.End.X - move.Start.X) / 2 > std::fabs(move.End.Z - move.Start.Z);
}

class Simulation {
public:
    Simulation(const std::vector<ToolMove>& moves, const StockAndPart& stock, RapidPath rapids, double tolerance)
        : Moves_(moves), Rapids_(rapids), RadiusTolerance_(tolerance / 2)
    {
        const Extent extent = CoveredExtent(moves, stock);
        Result.Stock = RadiusProfile(extent.Low, extent.High, stock.BarX / 2, stock.BarEndZ);
        Result.Part = PartWithinBar(stock, extent);
        // The part never grows toward +Z: moved toward the chuck it is the
        // part less the tolerance along Z, moved away it is the part with it.
        PartLessTolerance_ = Result.Part.Shifted(-tolerance);
        PartWithTolerance_ = Result.Part.Shifted(tolerance);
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

    void Run()
    {
        bool cutting = false;
        for (const ToolMove& move : Moves_) {
            if (move.Kind == MoveKind::Rapid) {
                Rapid(move);
                cutting = false;
            } else {
                const bool cuts = Feed(move);
                if (cuts && !cutting) {
                    ++Result.CuttingPasses;
                }
                cutting = cuts;
            }
            if (Result.Stock.Pieces().size() > MostStockPieces) {
                Result.Incomplete = true;
                return;
            }
        }
        StockLeft();
        std::stable_sort(Result.Findings.begin(), Result.Findings.end(), [](const Finding& a, const Finding& b) {
            const auto order = [](const Finding& f) { return f.Line == RadiusProfile::NoLine ? 0 : f.Line + 1; };
            return order(a) < order(b);
        });
    }

    CuttingResult Result;

private:
    void Rapid(const ToolMove& move)
    {
        const double r0 = move.Start.X / 2;
        const double r1 = move.End.X / 2;
        RadiusProfile::Excess deepest = Result.Stock.MostAboveLine(move.Start.Z, r0, move.End.Z, r1);
        if (Rapids_ == RapidPath::DogLeg) {
            // Both axes at the same speed until the shorter travel is done.
            const double both = std::min(std::fabs(r1 - r0), std::fabs(move.End.Z - move.Start.Z));
            const double cornerR = r0 + std::copysign(both, r1 - r0);
            const double cornerZ = move.Start.Z + std::copysign(both, move.End.Z - move.Start.Z);
            const RadiusProfile::Excess first = Result.Stock.MostAboveLine(move.Start.Z, r0, cornerZ, cornerR);
            const RadiusProfile::Excess second = Result.Stock.MostAboveLine(cornerZ, cornerR, move.End.Z, r1);
            deepest = first.Amount >= second.Amount ? first : second;
        }
        if (deepest.Amount > RadiusTolerance_) {
            Result.Findings.push_back({FindingKind::RapidThroughStock,
                                       move.Line,
                                       2 * deepest.Amount,
                                       {2 * deepest.Radius - 2 * deepest.Amount, deepest.Z}});
        }
    }

    // Returns whether the move removed material.
    bool Feed(const ToolMove& move)
    {
        const RadiusProfile::Sweep sweep = SweepOf(move);
        const RadiusProfile::Excess gouge = PartLessTolerance_.MostAbove(sweep);
        if (gouge.Amount > RadiusTolerance_) {
            // Found beyond the rounding; reported as deep as the true part
            // stands above the tool point there.
            const double toolRadius = gouge.Radius - gouge.Amount;
            const double depth = Result.Part.RadiusAfter(gouge.Z) - toolRadius;
            Result.Findings.push_back(
                {FindingKind::CutBelowPart, move.Line, 2 * std::max(depth, gouge.Amount), {2 * toolRadius, gouge.Z}});
        }

        const RadiusProfile::Excess removed = Result.Stock.SustainedCut(sweep);
        const bool cuts = removed.Amount > RadiusTolerance_;
        if (cuts) {
            if (IsFacingMove(move)) {
                if (removed.Amount > Result.LargestFacingCut.Depth) {
                    Result.LargestFacingCut = {removed.Amount, move.Line, {move.End.X, sweep.Z0}};
                }
            } else if (2 * removed.Amount > Result.LargestCut.Depth) {
                Result.LargestCut = {2 * removed.Amount, move.Line, {2 * removed.Radius, removed.Z}};
            }
        }
        Result.Stock.LowerTo(sweep, move.Line);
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

    const std::vector<ToolMove>& Moves_;
    RapidPath Rapids_;
    double RadiusTolerance_;
    RadiusProfile PartLessTolerance_;
    RadiusProfile PartWithTolerance_;
};

} // namespace

CuttingResult SimulateCutting(const std::vector<ToolMove>& moves, const StockAndPart& stock, RapidPath rapids,
                              double tolerance)
{
    Simulation simulation(moves, stock, rapids, tolerance);
    simulation.Run();
    return std::move(simulation.Result);
}

} // namespace tapergcode
