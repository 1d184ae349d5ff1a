#pragma once

#include "display/geometry.h"

#include <optional>
#include <string_view>

namespace tavi {

/// What the display tree needs to know of the embedded pictures.
class Media {
public:
    virtual ~Media() = default;

    /// In pixels, or nothing when there is no such picture.
    virtual std::optional<Size> pictureSize(std::string_view file) const = 0;
};

} // namespace tavi
