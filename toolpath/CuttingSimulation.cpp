#include "CuttingSimulation.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using Piece = RadiusProfile::Piece;

constexpr double RadiusTolerance = FindingTolerance / 2;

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
    Simulation(const std::vector<ToolMove>& moves, const StockAndPart& stock) : Moves_(moves)
    {
        const Extent extent = CoveredExtent(moves, stock);
        Result.Stock = RadiusProfile(extent.Low, extent.High, stock.BarX / 2, stock.BarEndZ);
        Result.Part = PartWithinBar(stock, extent);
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
        const RadiusProfile::Excess deepest =
            Result.Stock.MostAboveLine(move.Start.Z, move.Start.X / 2, move.End.Z, move.End.X / 2);
        if (deepest.Amount > RadiusTolerance) {
            Result.Findings.push_back({FindingKind::RapidThroughStock, move.Line, 2 * deepest.Amount,
                                       {2 * deepest.Radius - 2 * deepest.Amount, deepest.Z}});
        }
    }

    // Returns whether the move removed material.
    bool Feed(const ToolMove& move)
    {
        const RadiusProfile::Sweep sweep = SweepOf(move);
        const RadiusProfile::Excess gouge = Result.Part.MostAbove(sweep);
        if (gouge.Amount > RadiusTolerance) {
            Result.Findings.push_back({FindingKind::CutBelowPart, move.Line, 2 * gouge.Amount,
                                       {2 * gouge.Radius - 2 * gouge.Amount, gouge.Z}});
        }

        const RadiusProfile::Excess removed = Result.Stock.SustainedCut(sweep);
        const bool cuts = removed.Amount > RadiusTolerance;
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
        Result.Stock.WalkAgainst(Result.Part, [&](double z, double stock, double part, std::size_t line) {
            const double excess = stock - part;
            if (!(excess > RadiusTolerance)) {
                close();
                return;
            }
            if (!open || 2 * excess > open->Depth) {
                open = Finding{FindingKind::StockLeft, line == RadiusProfile::NoLine ? lastFeedLine : line,
                               2 * excess, {2 * stock, z}};
            }
        });
        close();
    }

    const std::vector<ToolMove>& Moves_;
};

} // namespace

CuttingResult SimulateCutting(const std::vector<ToolMove>& moves, const StockAndPart& stock)
{
    Simulation simulation(moves, stock);
    simulation.Run();
    return std::move(simulation.Result);
}
