#include "toolpath/RadiusProfile.h"

#include "ProfilePieces.h"

#include <algorithm>
#include <cmath>

namespace tapergcode {

using namespace profile;

RadiusProfile::RadiusProfile(double lowZ, double highZ, double radius, double endZ)
{
    endZ = std::clamp(endZ, lowZ, highZ);
    Append(Pieces_, {lowZ, endZ, radius, radius, NoLine});
    Append(Pieces_, {endZ, highZ, 0, 0, NoLine});
    if (Pieces_.empty()) {
        Pieces_.push_back({lowZ, std::nextafter(lowZ, highZ + 1), 0, 0, NoLine});
    }
}

double RadiusProfile::RadiusAfter(double z) const
{
    const std::size_t i = FirstPieceEndingAfter(z);
    return i < Pieces_.size() ? Pieces_[i].At(z) : Pieces_.back().R1;
}

RadiusProfile RadiusProfile::Shifted(double dz) const
{
    std::vector<Piece> pieces = Pieces_;
    for (Piece& piece : pieces) {
        piece.Z0 += dz;
        piece.Z1 += dz;
    }
    return RadiusProfile(std::move(pieces));
}

std::size_t RadiusProfile::FirstPieceEndingAfter(double z) const
{
    return profile::FirstPieceEndingAfter(Pieces_, z);
}

bool RadiusProfile::NeverRises() const
{
    for (std::size_t i = 0; i < Pieces_.size(); ++i) {
        if (Pieces_[i].R1 > Pieces_[i].R0 || (i > 0 && Pieces_[i].R0 > Pieces_[i - 1].R1)) {
            return false;
        }
    }
    return true;
}

RadiusProfile::Excess RadiusProfile::MostAbove(const Sweep& sweep, bool neverRises) const
{
    Excess most;
    const double za = sweep.Z0;
    const double zb = std::max(sweep.Z1, za);
    const auto consider = [&](const Piece& piece, double z) {
        const double radius = piece.At(z);
        const double amount = radius - SweepAt(sweep, z);
        if (amount > most.Amount) {
            most = {amount, z, radius, piece.Line};
        }
    };
    for (std::size_t i = FirstPieceEndingAfter(za); i < Pieces_.size(); ++i) {
        const Piece& piece = Pieces_[i];
        const double from = std::max(piece.Z0, za);
        consider(piece, from);
        if (zb > from && zb < piece.Z1) {
            consider(piece, zb);
        }
        consider(piece, piece.Z1);
        if (neverRises && piece.Z1 >= zb) {
            break; // the sweep's end is read: beyond, the profile only falls below it
        }
    }
    return most;
}

} // namespace tapergcode
