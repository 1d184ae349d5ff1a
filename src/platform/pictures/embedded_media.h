#pragma once

#include "display/media.h"

namespace tavi {

/// The media inside the executable, whose pictures' sizes are read from their headers.
class EmbeddedMedia : public Media {
public:
    std::optional<Size> pictureSize(std::string_view file) const override;
};

} // namespace tavi
