#pragma once

#include <string>

namespace tavi {

/// The row of the progress database that a win opens.
struct UnlockTarget {
    enum class Table { level, niveaux };

    Table table = Table::level;
    int world = 0;
    int stage = 0; ///< Only rows of `level` have one.

    bool operator==(const UnlockTarget&) const = default;
};

/// What the win opens, as a player reads it: "stage 1.2" or "world 2".
std::string nameOf(const UnlockTarget& win);

} // namespace tavi
