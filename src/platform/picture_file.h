#pragma once

// Reading our own embedded PNG and JPEG files, which are trusted to be whole.

#include "display/geometry.h"
#include "platform/bitmap.h"
#include "platform/handles.h"

namespace tavi {

/// In pixels, from the header alone.
Size sizeOfPicture(std::span<const unsigned char> file);

/// From the header alone: whether every pixel is sure to be solid.
bool opaquePicture(std::span<const unsigned char> file);

/// Both are safe to call on any thread.
Surface loadPicture(std::span<const unsigned char> file);
/// A JPEG comes as much smaller as still covers `atLeast`, which is many times faster.
Surface loadPicture(std::span<const unsigned char> file, PixelSize atLeast);

} // namespace tavi
