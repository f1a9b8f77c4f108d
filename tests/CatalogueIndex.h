#pragma once

#include "catalogue/TaperCatalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace tapergcode {

// The index of a catalogue entry by its name; a name not there fails the test.
inline int IndexOf(const TaperCatalogue& tapers, const std::string& name)
{
    for (std::size_t i = 0; i < tapers.Entries().size(); ++i) {
        if (tapers.Entries()[i].Name == name) {
            return static_cast<int>(i);
        }
    }
    ADD_FAILURE() << name;
    return 0;
}

} // namespace tapergcode
