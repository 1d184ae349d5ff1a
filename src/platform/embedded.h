#pragma once

#include "display/media.h"

#include <span>

namespace tavi {

/// The bytes of a picture, a sound or the font inside the executable; none for an unknown name.
std::span<const unsigned char> embeddedFile(std::string_view name);

/// Its pictures' sizes are read from their headers, by the pictures' own code.
class EmbeddedMedia : public Media {
public:
    std::optional<Size> pictureSize(std::string_view file) const override;
};

} // namespace tavi
