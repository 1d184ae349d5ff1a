#pragma once

// The two decoders behind PictureRows and loadPicture. They give a picture one row at a time, so
// that no more of it need be in memory than the band that is being filtered.

#include "platform/handles.h"
#include "platform/pictures/bitmap.h"

namespace tavi {

class RowDecoder {
public:
    virtual ~RowDecoder() = default;

    virtual PixelSize size() const = 0;
    /// Room for that many rows in the format that they come in, with the palette if there is one.
    virtual Surface surface(int rows) const = 0;
    /// Decodes the next row to `into`.
    virtual void next(void* into) = 0;
    /// Whether rows come solid and already laid out as the pixels of a Bitmap.
    virtual bool likeBitmap() const { return false; }
};

std::unique_ptr<RowDecoder> openPng(std::span<const unsigned char> file);

/// Scaled down by the decoder itself, but never below `atLeast`.
std::unique_ptr<RowDecoder> openJpeg(std::span<const unsigned char> file, PixelSize atLeast);

/// Room for `rows` rows of `width` pixels.
Surface newSurface(int width, int rows, Uint32 format);

} // namespace tavi
