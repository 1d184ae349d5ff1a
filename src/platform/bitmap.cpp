/*
 * Turns image files into 32-bit pixman images, then scales, layers and saves them. Colours are
 * held premultiplied by their alpha, as pixman expects: both ways of filling a Bitmap from an SDL
 * surface see to that, and resizing and pasting rely on it. decode() goes through the surface
 * constructor, which takes a shorter path for pictures with a palette.
 */
#include "platform/bitmap.h"

#include "platform/handles.h"

#include <SDL_image.h>
#include <pixman.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace tavi {
namespace {

std::uint32_t premultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 255)
        return pixel;
    // Each channel is scaled by alpha and rounded down: 0x80FF8000 has alpha 128, so red 255
    // becomes 128 and green 128 becomes 64, which gives 0x80804000.
    const auto channel = [&](int shift) { return ((pixel >> shift & 255) * alpha / 255) << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

/// Most pictures have a palette, which spares the arithmetic on every pixel.
void expandPalette(SDL_Surface& surface, std::uint32_t* out) {
    // All 256 entries exist and start transparent, so an index beyond a short palette is still
    // within bounds.
    std::array<std::uint32_t, 256> colours{};
    const SDL_Palette& palette = *surface.format->palette;
    std::transform(palette.colors, palette.colors + palette.ncolors, colours.begin(), [](auto c) {
        return premultiplied(std::uint32_t{c.a} << 24 | std::uint32_t{c.r} << 16 |
                             std::uint32_t{c.g} << 8 | c.b);
    });
    if (Uint32 transparent = 0; SDL_GetColorKey(&surface, &transparent) == 0)
        colours.at(transparent) = 0;
    const auto* row = static_cast<const Uint8*>(surface.pixels);
    // Source rows may be padded, so they advance by the pitch, while the output is written without
    // gaps.
    for (int y = 0; y < surface.h; ++y, row += surface.pitch)
        out =
            std::transform(row, row + surface.w, out, [&](Uint8 index) { return colours[index]; });
}

Bitmap stretched(const Bitmap& source, PixelSize to, pixman_filter_t filter) {
    const PixelSize from = source.size();
    pixman_transform_t transform;
    // The transform leads from result to source, hence from / to: halving 100 pixels to 50 takes a
    // scale of 2. It stays set on the source image, which resized() then replaces.
    pixman_transform_init_scale(&transform, pixman_double_to_fixed(1.0 * from.width / to.width),
                                pixman_double_to_fixed(1.0 * from.height / to.height));
    pixman_image_set_transform(source.image(), &transform);
    pixman_image_set_filter(source.image(), filter, nullptr, 0);
    // Repeats the edge pixels outwards. Otherwise the filter would blend in transparency from
    // beyond the picture and leave its borders translucent.
    pixman_image_set_repeat(source.image(), PIXMAN_REPEAT_PAD);
    Bitmap result(to);
    pixman_image_composite32(PIXMAN_OP_SRC, source.image(), nullptr, result.image(), 0, 0, 0, 0, 0,
                             0, to.width, to.height);
    return result;
}

} // namespace

PixelSize inPixels(Size size) {
    const auto whole = [](double length) { return static_cast<int>(std::lround(length)); };
    // A side is at least 1 pixel. resized() could never reach 0, because its halving rounds up and
    // stays at 1.
    return {std::max(1, whole(size.width)), std::max(1, whole(size.height))};
}

void Bitmap::Release::operator()(pixman_image* image) const {
    pixman_image_unref(image);
}

// Without a buffer or stride of ours, pixman allocates the pixels and packs the 32-bit rows
// tightly. pixels() depends on that when it spans width * height values.
Bitmap::Bitmap(PixelSize size)
    : image_(pixman_image_create_bits(PIXMAN_a8r8g8b8, size.width, size.height, nullptr, 0)) {
    if (!image_)
        throw std::bad_alloc();
}

Bitmap::Bitmap(SDL_Surface& surface) : Bitmap(PixelSize{surface.w, surface.h}) {
    if (surface.format->format == SDL_PIXELFORMAT_INDEX8) {
        expandPalette(surface, pixels().data());
        return;
    }
    if (SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels,
                          surface.pitch, SDL_PIXELFORMAT_ARGB8888, pixels().data(), surface.w * 4))
        throw std::runtime_error(SDL_GetError());
    // SDL converts to straight alpha, so the colours are multiplied here. A format without alpha
    // comes out opaque and needs no such pass.
    if (surface.format->Amask != 0)
        std::ranges::transform(pixels(), pixels().begin(), premultiplied);
}

Bitmap Bitmap::decode(std::span<const unsigned char> file) {
    // SDL_TRUE hands the stream over to the loader, which closes it even when decoding fails.
    const Surface surface(IMG_Load_RW(openBytes(file), SDL_TRUE));
    if (!surface)
        throw std::runtime_error(IMG_GetError());
    return Bitmap(*surface);
}

PixelSize Bitmap::size() const {
    return {pixman_image_get_width(image()), pixman_image_get_height(image())};
}

std::span<std::uint32_t> Bitmap::pixels() const {
    return {pixman_image_get_data(image()), static_cast<std::size_t>(size().width * size().height)};
}

bool Bitmap::opaque() const {
    return std::ranges::all_of(pixels(), [](std::uint32_t pixel) { return pixel >> 24 == 255; });
}

Bitmap Bitmap::resized(PixelSize wanted, bool smooth) && {
    // A bilinear filter sees every pixel only down to half size, so go in stages.
    const auto stage = [](int from, int to) { return std::max(to, (from + 1) / 2); };
    Bitmap result = std::move(*this);
    // Shrinking 1000 to 200 passes through 500 and 250; enlarging takes one stage, as the wanted
    // size is then the larger value in stage(). If the size already fits, the pixels are moved out
    // untouched.
    for (PixelSize from = result.size(); from != wanted; from = result.size()) {
        const bool repeatPixels = !smooth && wanted.width > from.width;
        result =
            stretched(result, {stage(from.width, wanted.width), stage(from.height, wanted.height)},
                      repeatPixels ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR);
    }
    return result;
}

void Bitmap::paste(const Bitmap& other, int x, int y) {
    pixman_image_composite32(PIXMAN_OP_OVER, other.image(), nullptr, image(), 0, 0, 0, 0, x, y,
                             other.size().width, other.size().height);
}

void Bitmap::savePng(const std::filesystem::path& file) const {
    const auto [width, height] = size();
    // The surface borrows these pixels and ignores their alpha byte. As the colours are
    // premultiplied, a translucent pixel is saved as it would look on black.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels().data(), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGB888));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(file.string() + ": " + IMG_GetError());
}

} // namespace tavi
