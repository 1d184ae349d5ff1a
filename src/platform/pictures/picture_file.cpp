/*
 * Tells PNG from JPEG by the first byte, reads size and opacity straight from the header bytes,
 * and hands the decoding to the matching row decoder. loadPicture gathers all rows into one
 * surface, while PictureRows passes them on one by one as Bitmap pixels. The decoders read from
 * the caller's bytes, so these must stay in place for as long as a PictureRows is in use.
 */
#include "platform/pictures/picture_file.h"

#include "platform/pictures/picture_decoders.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace tavi {
namespace {

using Bytes = std::span<const unsigned char>;

/// A big-endian number.
unsigned numberAt(Bytes bytes, std::size_t at, std::size_t length) {
    unsigned number = 0;
    for (const unsigned char byte : bytes.subspan(at, length))
        number = number << 8 | byte;
    return number;
}

bool isPng(Bytes file) {
    return file[0] == 0x89;
}

/// The contents of a PNG's chunk of that name, or nothing.
Bytes chunkOf(Bytes file, std::string_view name) {
    // Four bytes of length, four of name and four of checksum frame the contents, so a chunk
    // holding 13 bytes takes 25.
    constexpr std::size_t firstChunkAt = 8, chunkFrame = 12;
    for (Bytes rest = file.subspan(firstChunkAt); !rest.empty();) {
        const Bytes chunk = rest.first(chunkFrame + numberAt(rest, 0, 4));
        if (std::ranges::equal(chunk.subspan(4, 4), name))
            return chunk.subspan(8, chunk.size() - chunkFrame);
        // A tRNS chunk must come before the pixel data, so the search can end here without walking
        // the rest.
        if (std::ranges::equal(chunk.subspan(4, 4), std::string_view("IDAT")))
            return {};
        rest = rest.subspan(chunk.size());
    }
    return {};
}

std::unique_ptr<RowDecoder> openPicture(Bytes file, PixelSize atLeast) {
    constexpr std::size_t shortestHeader = 8;
    if (file.size() < shortestHeader)
        throw std::runtime_error("not a picture");
    // A PNG comes at its own size whatever `atLeast` says.
    return isPng(file) ? openPng(file) : openJpeg(file, atLeast);
}

} // namespace

Size sizeOfPicture(Bytes file) {
    if (isPng(file))
        return {1.0 * numberAt(file, 16, 4), 1.0 * numberAt(file, 20, 4)};
    constexpr unsigned startOfFrame = 0xFFC0;
    // Skips the start marker. A segment's length counts its own two bytes but not its marker: one
    // at 2 with length 16 is followed by one at 20.
    std::size_t segment = 2;
    while (numberAt(file, segment, 2) != startOfFrame)
        segment += 2 + numberAt(file, segment + 2, 2);
    return {1.0 * numberAt(file, segment + 7, 2), 1.0 * numberAt(file, segment + 5, 2)};
}

bool opaquePicture(Bytes file) {
    if (!isPng(file))
        return true;
    // After the signature (8), the chunk's length and name (8), width and height (8) and the bit
    // depth (1).
    constexpr std::size_t colourTypeAt = 25;
    constexpr unsigned char alphaFlag = 4;
    if (file[colourTypeAt] & alphaFlag)
        return false;
    // A palette may list opacities that are all full; a key colour of grey or colour hides some.
    constexpr unsigned char withPalette = 3;
    const Bytes opacities = chunkOf(file, "tRNS");
    return file[colourTypeAt] == withPalette
               ? std::ranges::all_of(opacities, [](unsigned char alpha) { return alpha == 255; })
               : opacities.empty();
}

Surface loadPicture(Bytes file) {
    const auto decoder = openPicture(file, inPixels(sizeOfPicture(file)));
    Surface surface = decoder->surface(decoder->size().height);
    // Rows are a pitch apart, which may be more than their pixels take up.
    for (int y = 0; y < surface->h; ++y)
        decoder->next(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    return surface;
}

PictureRows::PictureRows(Bytes file, PixelSize atLeast)
    : decoder_(openPicture(file, atLeast)), size_(decoder_->size()), row_(decoder_->surface(1)),
      reader_(*row_) {}

// Defined here, where RowDecoder is a complete type that unique_ptr can delete.
PictureRows::~PictureRows() = default;

void PictureRows::next(std::span<std::uint32_t> row) {
    // Such rows go straight to the caller; others pass through the one-row surface, from which the
    // reader converts them.
    if (decoder_->likeBitmap())
        return decoder_->next(row.data());
    decoder_->next(row_->pixels);
    reader_.read(0, row);
}

} // namespace tavi
