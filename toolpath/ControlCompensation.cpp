#include "toolpath/ControlCompensation.h"

#include <cmath>

namespace tapergcode {

namespace {

// A point or direction in the plane the nose is offset in: Z along the
// axis, R the radius (half the X the moves give).
struct Vec {
    double Z = 0;
    double R = 0;
};

Vec operator+(Vec a, Vec b)
{
    return {a.Z + b.Z, a.R + b.R};
}
Vec operator-(Vec a, Vec b)
{
    return {a.Z - b.Z, a.R - b.R};
}
Vec operator*(double s, Vec a)
{
    return {s * a.Z, s * a.R};
}
double Dot(Vec a, Vec b)
{
    return a.Z * b.Z + a.R * b.R;
}
// Positive where b turns counter-clockwise from a (Z right, R up).
double Cross(Vec a, Vec b)
{
    return a.Z * b.R - a.R * b.Z;
}
double Norm(Vec a)
{
    return std::hypot(a.Z, a.R);
}

Vec Of(const ToolPoint& p)
{
    return {p.Z, p.X / 2};
}
ToolPoint PointOf(Vec v)
{
    return {2 * v.R, v.Z};
}

// A turn of less than this (radians) is no corner to LinuxCNC: no arc
// outside, no meeting point inside; the next offset move runs from where
// the last ended to its own end (rs274 turns at 2.9 degrees and not at
// 2.8; its interpreter's corner tolerance is 0.05). Inside such a corner
// the nose dips below the next line by up to r (1 - cos 0.05).
constexpr double LeastCorner = 0.05;
// Sines smaller than this are no turn at all.
constexpr double StraightOn = 1e-12;
// Under the ISO rules a turn this small (radians) is none: the offset lines
// are one within far less than a program's last digit.
constexpr double NoTurn = 1e-9;
// Where a start-up runs on along the first move's line to within this
// (mm, the nose's radius times the turn), every start-up type ends it in
// the same place: a radius square off the entry's end.
constexpr double StartUpAgreement = 0.0001;

// One straight piece of the nose centre's path, with the programmed move
// it offsets.
struct Piece {
    Vec Start;
    Vec End;
    Vec Direction; // the programmed move's, unit
    std::size_t Move = 0;
};

} // namespace

CompensatedMoves CompensateAsTheControl(std::span<const ToolMove> programmed, std::optional<ToolMove> exit,
                                        CompensationSide side, const ToolNose& nose, CompensationRules rules)
{
    CompensatedMoves result;
    const bool linuxCnc = rules == CompensationRules::LinuxCnc;
    const double r = nose.Radius;
    // From the nose's centre to the imaginary tip the check drives.
    const Vec tip{r * nose.TipZ, r * nose.TipX};
    const auto normal = [side](Vec d) { return side == CompensationSide::Right ? Vec{d.R, -d.Z} : Vec{-d.R, d.Z}; };
    const auto stop = [&](std::size_t line, std::string reason, bool refused) {
        result.StoppedLine = line;
        result.Reason = std::move(reason);
        result.Refused = refused;
    };

    // What the path runs through, piece by piece; an arc is kept as the
    // index of the piece it leads into.
    std::vector<Piece> pieces;
    struct CornerArc {
        std::size_t Before = 0; // the piece it comes before
        Vec From;
        Vec To;
        Vec Centre;
        bool Clockwise = false;
    };
    std::vector<CornerArc> arcs;

    for (std::size_t i = 0; i < programmed.size() && !result.StoppedLine; ++i) {
        const Vec from = Of(programmed[i].Start);
        const Vec to = Of(programmed[i].End);
        const double length = Norm(to - from);
        if (i == 0) {
            if (linuxCnc && !(length > r)) {
                stop(programmed[i].Line,
                     "the control refuses a compensation entry move not longer than the nose radius", true);
                return result;
            }
            if (!(length > 0)) {
                stop(programmed[i].Line, "the check does not follow a compensation start-up with no move", false);
                return result;
            }
            const Vec d = (1 / length) * (to - from);
            // Entry: from where the tip stands to a radius square off the end.
            pieces.push_back({from - tip, to + r * normal(d), d, i});
            continue;
        }
        if (!(length > 0)) {
            continue; // no move in the plane: the offset stays
        }
        const Vec d = (1 / length) * (to - from);
        Piece& before = pieces.back();
        const Vec start = from + r * normal(d);
        const double turn = Cross(before.Direction, d);
        const double angle = std::atan2(std::fabs(turn), Dot(before.Direction, d));
        const bool outside = side == CompensationSide::Right ? turn > 0 : turn < 0;
        if (!linuxCnc && pieces.size() == 1 && r * angle > StartUpAgreement) {
            stop(programmed[i].Line,
                 "the check does not model a compensation start-up that turns onto the next move: its path follows "
                 "the control's settings (Fanuc's start-up type A or B, Sinumerik's approach)",
                 false);
        } else if (angle < (linuxCnc ? LeastCorner : NoTurn)) {
            pieces.push_back({before.End, to + r * normal(d), d, i});
        } else if (std::fabs(turn) <= StraightOn) {
            stop(programmed[i].Line, "the check does not follow a compensated move that turns straight back", false);
        } else if (outside && !linuxCnc) {
            stop(programmed[i].Line,
                 "the check does not model how this control's compensation turns an outside corner (an arc or "
                 "straight lines, by its settings)",
                 false);
        } else if (outside) {
            arcs.push_back({pieces.size(), before.End, start, from, turn < 0});
            pieces.push_back({start, to + r * normal(d), d, i});
        } else {
            // Inside: both offset lines end where they cross.
            const Vec gap = start - before.End;
            const double along = Cross(gap, d) / Cross(before.Direction, d);
            const Vec meet = before.End + along * before.Direction;
            before.End = meet;
            pieces.push_back({meet, to + r * normal(d), d, i});
        }
    }
    // A piece turned round by the corners cannot be cut without gouging;
    // the control finds it when the move after it is read. Where the check
    // stopped at a corner it does not follow, the last piece's end is not
    // known, nor whether it turns round.
    std::optional<std::size_t> refusedAt;
    const std::size_t known = result.StoppedLine && !pieces.empty() ? pieces.size() - 1 : pieces.size();
    for (std::size_t k = 0; k < known && !refusedAt; ++k) {
        if (Dot(pieces[k].End - pieces[k].Start, pieces[k].Direction) < 0) {
            refusedAt = k;
        }
    }
    if (refusedAt) {
        const std::size_t next = *refusedAt + 1;
        stop(next < pieces.size() ? programmed[pieces[next].Move].Line
             : exit               ? exit->Line
                                  : programmed.back().Line,
             linuxCnc ? "the control refuses it: the nose cannot reach an inside corner without gouging, the move "
                        "before it being shorter than the corner needs (\"Straight feed in concave corner cannot be "
                        "reached by the tool without gouging\")"
                      : "the control stops with its interference alarm: the move before it is shorter than the "
                        "inside corner needs, and the nose would cut back into the part",
             true);
        pieces.resize(*refusedAt);
    } else if (result.StoppedLine) {
        // The last piece's end waits on the corner the check does not follow.
        pieces.pop_back();
    }

    std::size_t arc = 0;
    for (const Piece& piece : pieces) {
        const ToolMove& source = programmed[piece.Move];
        for (; arc < arcs.size() && arcs[arc].Before <= static_cast<std::size_t>(&piece - pieces.data()); ++arc) {
            ToolMove move = source;
            move.Kind = MoveKind::Feed;
            move.StartKnown = true;
            move.Start = PointOf(arcs[arc].From + tip);
            move.End = PointOf(arcs[arc].To + tip);
            move.Centre = PointOf(arcs[arc].Centre + tip);
            move.Arc = true;
            move.Clockwise = arcs[arc].Clockwise;
            result.Moves.push_back(move);
        }
        ToolMove move = source;
        move.Start = PointOf(piece.Start + tip);
        move.End = PointOf(piece.End + tip);
        move.Arc = false;
        result.Moves.push_back(move);
    }
    if (exit && !result.StoppedLine) {
        ToolMove move = *exit;
        move.StartKnown = true;
        move.Start = result.Moves.empty() ? move.Start : result.Moves.back().End;
        result.Moves.push_back(move);
    }
    return result;
}

} // namespace tapergcode
