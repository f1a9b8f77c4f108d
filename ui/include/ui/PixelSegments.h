#pragma once

#include <QLineF>

#include <array>
#include <cmath>
#include <functional>
#include <unordered_set>

namespace tapergcode {

// Aliased one-pixel segments whose ends fall on the pixels of a segment
// already drawn add nothing to the picture: a program of thousands of passes
// seen whole then draws each pixel once instead of once a pass. Ends are
// compared rounded to whole pixels, so a skipped segment lies within half a
// pixel of the one drawn.
class PixelSegments {
public:
    bool IsNew(const QLineF& line)
    {
        const std::array<double, 4> ends = {line.x1(), line.y1(), line.x2(), line.y2()};
        Key key{};
        for (std::size_t i = 0; i < ends.size(); ++i) {
            if (!std::isfinite(ends[i])) {
                return true;
            }
            // Far outside any screen all ends look alike: nothing is skipped there.
            if (std::fabs(ends[i]) > 1e7) {
                return true;
            }
            key[i] = static_cast<int>(std::lround(ends[i]));
        }
        return Seen_.insert(key).second;
    }

private:
    using Key = std::array<int, 4>;
    struct KeyHash {
        std::size_t operator()(const Key& key) const
        {
            std::size_t hash = 0;
            for (const int value : key) {
                hash = hash * 1000003u ^ std::hash<int>{}(value);
            }
            return hash;
        }
    };
    std::unordered_set<Key, KeyHash> Seen_;
};

} // namespace tapergcode
