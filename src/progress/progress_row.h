#pragma once

namespace tavi {

/// A tile of a selection screen, as the progress file has it.
struct ProgressRow {
    int tile = 0; ///< Counted from 1.
    bool access = false;
};

} // namespace tavi
