#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace tapergcode {

// A radius that never grows along +Z, as a chain of straight pieces that
// together cover the simulated stretch of the lathe axis; a step down (a
// face) is where one piece ends higher than the next begins. The turned bar
// has this shape at every moment: a right-hand tool cutting toward the chuck
// removes everything outside its point and in front of it.
//
// Radii, not diameters: this is the geometry, and diameters come in and go
// out only at the edges of the library. A radius of 0 or less means no
// material in that slice.
class RadiusProfile {
public:
    static constexpr std::size_t NoLine = std::numeric_limits<std::size_t>::max();
    static constexpr std::uint32_t NoArc = std::numeric_limits<std::uint32_t>::max();

    struct Piece {
        double Z0 = 0;
        double Z1 = 0;             // Z0 < Z1
        double R0 = 0;             // radius at Z0
        double R1 = 0;             // radius at Z1
        std::size_t Line = NoLine; // the program line that cut this piece
        // While the stock is simulated, a piece may follow the chords of
        // a nose's arc instead of one straight line: the arc's number in
        // the stock's own list (At then does not apply). Every profile
        // handed out holds straight pieces only.
        std::uint32_t Arc = NoArc;

        double At(double z) const
        {
            if (z <= Z0) {
                return R0;
            }
            if (z >= Z1) {
                return R1;
            }
            return R0 + (R1 - R0) * (z - Z0) / (Z1 - Z0);
        }
    };

    // A sweep: from Z0 to Z1 the radius runs straight from R0 to R1
    // (R1 <= R0), and beyond Z1 it stays R1. Z0 == Z1 is a face: R1 from Z0 on.
    struct Sweep {
        double Z0 = 0;
        double Z1 = 0;
        double R0 = 0;
        double R1 = 0;
    };

    // Where the largest difference is found: how much, at which Z, and the
    // profile's own radius there.
    struct Excess {
        double Amount = -std::numeric_limits<double>::infinity();
        double Z = 0;
        double Radius = 0;
        std::size_t Line = NoLine;
    };

    RadiusProfile() = default;
    // Radius `radius` from lowZ to endZ, none from endZ to highZ.
    RadiusProfile(double lowZ, double highZ, double radius, double endZ);
    explicit RadiusProfile(std::vector<Piece> pieces) : Pieces_(std::move(pieces)) {}

    const std::vector<Piece>& Pieces() const { return Pieces_; }

    // The radius just past z toward +Z.
    double RadiusAfter(double z) const;

    // The same profile moved along Z by dz.
    RadiusProfile Shifted(double dz) const;
    double LowZ() const { return Pieces_.front().Z0; }
    double HighZ() const { return Pieces_.back().Z1; }

    // The largest amount by which this profile stands above the sweep, over
    // Z from the sweep's start on. A caller that knows the profile never
    // rises toward +Z (NeverRises) may say so: past the sweep's end, where
    // the sweep stays level, it then stands nowhere higher above it than at
    // that end, and the pieces beyond are not read.
    Excess MostAbove(const Sweep& sweep, bool neverRises = false) const;
    // Whether no piece, and no step from one piece to the next, rises
    // toward +Z (a part turned from outside: its faces step down).
    bool NeverRises() const;

    // Calls visit(z, mine, theirs, line) at both ends of every stretch on
    // which neither profile has a corner, so a face is seen with both of its
    // radii; `line` is the one that cut this profile there.
    template <class Visit> void WalkAgainst(const RadiusProfile& other, Visit visit) const
    {
        const std::vector<Piece>& mine = Pieces_;
        const std::vector<Piece>& theirs = other.Pieces_;
        if (mine.empty() || theirs.empty()) {
            return;
        }
        std::size_t i = 0;
        std::size_t j = 0;
        double z = LowZ() > other.LowZ() ? LowZ() : other.LowZ();
        while (i < mine.size() && j < theirs.size()) {
            if (mine[i].Z1 <= z) {
                ++i;
            } else if (theirs[j].Z1 <= z) {
                ++j;
            } else {
                const double end = mine[i].Z1 < theirs[j].Z1 ? mine[i].Z1 : theirs[j].Z1;
                visit(z, mine[i].At(z), theirs[j].At(z), mine[i].Line);
                visit(end, mine[i].At(end), theirs[j].At(end), mine[i].Line);
                z = end;
            }
        }
    }

private:
    std::size_t FirstPieceEndingAfter(double z) const;
    std::vector<Piece> Pieces_;
};

} // namespace tapergcode
