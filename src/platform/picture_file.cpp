#include "platform/picture_file.h"

#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <vector>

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

/// The chunk that holds the opacities of a PNG's palette: length, name, contents and checksum.
Bytes opacityChunk(Bytes file) {
    constexpr std::size_t colourTypeAt = 25, firstChunkAt = 8, chunkFrame = 12;
    constexpr unsigned char withPalette = 3;
    if (!isPng(file) || file[colourTypeAt] != withPalette)
        return {};
    for (Bytes rest = file.subspan(firstChunkAt); !rest.empty();) {
        const Bytes chunk = rest.first(chunkFrame + numberAt(rest, 0, 4));
        if (std::ranges::equal(chunk.subspan(4, 4), std::string_view("tRNS")))
            return chunk;
        rest = rest.subspan(chunk.size());
    }
    return {};
}

Surface load(Bytes file) {
    Surface surface(IMG_Load_RW(openBytes(file), SDL_TRUE));
    if (!surface)
        throw std::runtime_error(IMG_GetError());
    return surface;
}

} // namespace

Size sizeOfPicture(Bytes file) {
    if (isPng(file))
        return {1.0 * numberAt(file, 16, 4), 1.0 * numberAt(file, 20, 4)};
    constexpr unsigned startOfFrame = 0xFFC0;
    std::size_t segment = 2;
    while (numberAt(file, segment, 2) != startOfFrame)
        segment += 2 + numberAt(file, segment + 2, 2);
    return {1.0 * numberAt(file, segment + 7, 2), 1.0 * numberAt(file, segment + 5, 2)};
}

Surface loadPicture(Bytes file) {
    const Bytes chunk = opacityChunk(file);
    if (chunk.empty())
        return load(file);

    // Shown the opacities, SDL_image expands the picture to four bytes a pixel, which takes ten
    // times as long. So it loads the file without them, and they are put into the palette here.
    std::vector<unsigned char> opaque(file.begin(), file.end());
    const auto cut = opaque.begin() + (chunk.data() - file.data());
    opaque.erase(cut, cut + std::ssize(chunk));
    Surface surface = load(opaque);
    SDL_Color* colour = surface->format->palette->colors;
    for (const unsigned char opacity : chunk.subspan(8, numberAt(chunk, 0, 4)))
        (colour++)->a = opacity;
    return surface;
}

} // namespace tavi
