#pragma once

// Reading our own embedded PNG and JPEG files, which are trusted to be whole.

#include "display/geometry.h"
#include "platform/handles.h"

namespace tavi {

/// In pixels, from the header alone.
Size sizeOfPicture(std::span<const unsigned char> file);

Surface loadPicture(std::span<const unsigned char> file);

} // namespace tavi
