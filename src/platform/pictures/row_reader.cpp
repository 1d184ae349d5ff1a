/*
 * Converts rows of an SDL surface to 32-bit pixels, opacity in the top byte and colours
 * premultiplied by it. The constructor converts a palette once, so indexed rows need only a
 * lookup, while reading picks one conversion by the surface's format and runs it over whole rows.
 * The surface is held by reference and must outlive the reader.
 */
#include "platform/pictures/row_reader.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace tavi {
namespace {

// The division cuts the fraction: red 200 at alpha 128 gives 25600 / 255, so 100.
std::uint32_t pixel(std::uint32_t red, std::uint32_t green, std::uint32_t blue,
                    std::uint32_t alpha) {
    const auto dimmed = [alpha](std::uint32_t channel) { return channel * alpha / 255; };
    return alpha << 24 | dimmed(red) << 16 | dimmed(green) << 8 | dimmed(blue);
}

} // namespace

RowReader::RowReader(const SDL_Surface& surface) : surface_(surface) {
    if (const SDL_Palette* palette = surface.format->palette)
        std::transform(palette->colors, palette->colors + palette->ncolors, palette_.begin(),
                       [](SDL_Color c) { return pixel(c.r, c.g, c.b, c.a); });
}

void RowReader::read(int first, std::span<std::uint32_t> pixels) const {
    const auto convert = [&, step = surface_.format->BytesPerPixel](const auto& colourAt) {
        int y = first;
        // The end is checked only between rows, so the length of `pixels` must be a multiple of
        // the surface's width.
        for (auto out = pixels.begin(); out != pixels.end(); ++y) {
            // In a surface 10 rows high, y = -2 reads row 0 and y = 12 reads row 9.
            const Uint8* at = static_cast<const Uint8*>(surface_.pixels) +
                              std::clamp(y, 0, surface_.h - 1) * surface_.pitch;
            for (const auto end = out + surface_.w; out != end; at += step)
                *out++ = colourAt(at);
        }
    };
    switch (const Uint32 format = surface_.format->format) {
    case SDL_PIXELFORMAT_INDEX8:
        return convert([this](const Uint8* at) { return palette_[*at]; });
    case SDL_PIXELFORMAT_RGB24:
        return convert([](const Uint8* at) { return pixel(at[0], at[1], at[2], 255); });
    case SDL_PIXELFORMAT_RGBA32:
        return convert([](const Uint8* at) { return pixel(at[0], at[1], at[2], at[3]); });
    case SDL_PIXELFORMAT_BGRA32:
        return convert([](const Uint8* at) { return pixel(at[2], at[1], at[0], at[3]); });
    default:
        throw std::runtime_error(std::string("cannot read ") + SDL_GetPixelFormatName(format));
    }
}

} // namespace tavi
