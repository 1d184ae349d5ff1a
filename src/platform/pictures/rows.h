#pragma once

#include "platform/pictures/bitmap.h"

namespace tavi {

/// A picture given a row at a time, from the top down, as the pixels of a Bitmap.
class Rows {
public:
    virtual ~Rows() = default;

    virtual PixelSize size() const = 0;
    /// Fills `row` with the next row.
    virtual void next(std::span<std::uint32_t> row) = 0;
};

} // namespace tavi
