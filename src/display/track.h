#pragma once

#include <vector>

namespace tavi {

enum class Easing { linear, in, out, inOut, back, hold };

struct Key {
    double frame = 1;
    double value = 0;
    Easing easing = Easing::linear; ///< How the value arrives here from the key before.
};

/// One property of a figure over time.
struct Track {
    std::vector<Key> keys; ///< At least one, in frame order.

    double at(double frame) const;
};

} // namespace tavi
