#pragma once

// The two decoders behind loadPicture.

#include "platform/bitmap.h"
#include "platform/handles.h"

namespace tavi {

Surface readPng(std::span<const unsigned char> file);

/// Scaled down by the decoder itself, but never below `atLeast`.
Surface readJpeg(std::span<const unsigned char> file, PixelSize atLeast);

} // namespace tavi
