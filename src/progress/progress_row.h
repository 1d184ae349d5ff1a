#pragma once

namespace tavi {

/// A tile of a selection screen, as the progress file has it.
struct ProgressRow {
    bool access = false;
};

} // namespace tavi
