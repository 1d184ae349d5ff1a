#pragma once

#include "platform/pictures/bitmap.h"
#include "platform/pictures/rows.h"

namespace tavi {

/// The rows of a picture that one band of a reduced or enlarged copy is filtered from. Each row is
/// decoded once, though neighbouring bands share some, and the whole picture is never in memory.
class RowBand {
public:
    RowBand(Rows& rows, int height, PagePool* pool)
        : rows_(rows), band_({rows.size().width, height}, pool) {}

    const Bitmap& bitmap() const { return band_; }
    /// Holds the picture's rows from `first` on; rows beyond an edge repeat that edge. `first`
    /// never goes back.
    void moveTo(int first);

private:
    std::span<std::uint32_t> row(int index) const;

    Rows& rows_;
    Bitmap band_;
    int first_ = 0;
    int decoded_ = 0; ///< Rows of the picture, from its top.
    bool filled_ = false;
};

} // namespace tavi
