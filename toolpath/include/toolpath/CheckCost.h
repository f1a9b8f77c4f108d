#pragma once

#include "generator/Job.h"

#include <cstddef>

namespace tapergcode {

// A round nose costs the check about this many times a sharp point's for
// the same program: every move sweeps the nose's band (two quarter circles
// of chords within CheckSagitta) where the point sweeps one line.
// check_bench's "nose 0.4 mm" lines once gave 13x to 17x and now under 3x
// (the band's arcs followed along their chords only where they meet the
// stock); the figure stays at the old one, as a check counted costlier
// only runs aside sooner.
inline constexpr double RoundNoseCheckCost = 16;

// What checking a program of `bytes` for these inputs is expected to cost,
// in the bytes of a program a sharp point checks in the same time: the
// window checks a program on its own thread only while this is small.
double ExpectedCheckCost(std::size_t bytes, const Job& job);

} // namespace tapergcode
