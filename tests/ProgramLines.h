#pragma once

#include "generator/GenerationError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace tapergcode {

using Lines = std::vector<std::string>;

// The `count` lines that start at the first line equal to `first`; empty
// when there is none.
inline Lines LinesFrom(const Lines& program, const std::string& first, std::size_t count)
{
    const auto at = std::find(program.begin(), program.end(), first);
    if (at == program.end() || static_cast<std::size_t>(program.end() - at) < count) {
        return {};
    }
    return Lines(at, at + static_cast<std::ptrdiff_t>(count));
}

// Runs `write` and returns the message of the GenerationError it must raise.
inline std::string GenerationErrorOf(const std::function<void()>& write)
{
    try {
        write();
    } catch (const GenerationError& error) {
        return error.what();
    }
    ADD_FAILURE() << "no GenerationError was raised";
    return {};
}

} // namespace tapergcode
