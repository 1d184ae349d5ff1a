#pragma once

#include "platform/pictures/bitmap.h"

#include <vector>

namespace tavi {

/// Many frames of one size, side by side in one picture.
class ContactSheet {
public:
    void add(const Bitmap& frame);
    void save(const std::filesystem::path& file, int columns) const;

private:
    std::vector<Bitmap> thumbnails_;
};

} // namespace tavi
