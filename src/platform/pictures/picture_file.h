#pragma once

// Reading our own embedded PNG and JPEG files, which are trusted to be whole. All of it is safe to
// call on any thread.

#include "display/geometry.h"
#include "platform/handles.h"
#include "platform/pictures/bitmap.h"
#include "platform/pictures/row_reader.h"
#include "platform/pictures/rows.h"

#include <memory>

namespace tavi {

class RowDecoder;

/// In pixels, from the header alone.
Size sizeOfPicture(std::span<const unsigned char> file);

/// From the header alone: whether every pixel is sure to be solid.
bool opaquePicture(std::span<const unsigned char> file);

/// The whole picture at its own size, as it is in the file.
Surface loadPicture(std::span<const unsigned char> file);

/// A picture's rows from the top down, each decoded when it is asked for.
class PictureRows : public Rows {
public:
    /// A JPEG comes as much smaller as still covers `atLeast`, which is many times faster.
    PictureRows(std::span<const unsigned char> file, PixelSize atLeast);
    ~PictureRows() override;
    PictureRows(const PictureRows&) = delete;
    PictureRows& operator=(const PictureRows&) = delete;

    PixelSize size() const override { return size_; }
    void next(std::span<std::uint32_t> row) override;

private:
    std::unique_ptr<RowDecoder> decoder_;
    PixelSize size_;
    Surface row_;
    RowReader reader_;
};

} // namespace tavi
