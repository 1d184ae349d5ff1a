#include "platform/pictures/turned.h"

#include "platform/pictures/turned_pixels.h"

#include <pixman.h>

#include <algorithm>
#include <limits>

namespace tavi {
namespace {

using turned::Fixed, turned::one, turned::half;

/// Where the centre of canvas pixel (x, y) falls in the picture, in 16.16 fixed point, rounded
/// as pixman rounds it.
struct Map {
    Fixed xx, xy, x0, yx, yy, y0;

    explicit Map(const pixman_transform& t)
        : xx(t.matrix[0][0]), xy(t.matrix[0][1]), x0(turned::firstCentre(t.matrix[0][2], xx + xy)),
          yx(t.matrix[1][0]), yy(t.matrix[1][1]), y0(turned::firstCentre(t.matrix[1][2], yx + yy)) {
    }

    Fixed x(Fixed column, Fixed row) const { return xx * column + xy * row + x0; }
    Fixed y(Fixed column, Fixed row) const { return yx * column + yy * row + y0; }
};

bool fits16(Fixed value) {
    return value >= std::numeric_limits<std::int16_t>::min() &&
           value <= std::numeric_limits<std::int16_t>::max();
}

bool fits32(Fixed value) {
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

/// Pixman walks a box in 16.16 fixed point and refuses one where that could overflow, judged by
/// the pixels one beyond each side.
bool walkable(const Map& map, const PixelBox& box, PixelSize picture) {
    if (!fits16(box.left - 1) || !fits16(box.top - 1) || !fits16(box.right + 1) ||
        !fits16(box.bottom + 1) || picture.width >= 0x7FFF || picture.height >= 0x7FFF)
        return false;
    Fixed left = std::numeric_limits<Fixed>::max(), right = std::numeric_limits<Fixed>::min();
    Fixed top = left, bottom = right;
    for (const Fixed column : {box.left - 1, box.right})
        for (const Fixed row : {box.top - 1, box.bottom}) {
            const Fixed x = map.x(column, row), y = map.y(column, row);
            if (!fits32(x) || !fits32(y))
                return false;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    constexpr Fixed margin = 8;
    return fits32(left - half - margin) && fits32(top - half - margin) &&
           fits32(right + half + margin) && fits32(bottom + half + margin);
}

Fixed floorDivision(Fixed a, Fixed b) {
    const Fixed quotient = a / b;
    return quotient - (a % b != 0 && (a < 0) != (b < 0));
}

/// Narrows [from, to) to the columns where start + step * column lies within [low, high].
void narrow(int& from, int& to, Fixed start, Fixed step, Fixed low, Fixed high) {
    if (step == 0) {
        if (start < low || start > high)
            to = from;
        return;
    }
    if (step < 0)
        std::swap(low, high);
    // The first column at or past the low end, and the last one before the high end.
    const Fixed first = -floorDivision(start - low, step);
    const Fixed last = floorDivision(high - start, step);
    from = static_cast<int>(std::clamp<Fixed>(first, from, to));
    to = static_cast<int>(std::clamp<Fixed>(last + 1, from, to));
}

/// The pixels of a picture, and none beyond its edges.
struct Picture {
    const std::uint32_t* pixels;
    unsigned width, height;

    std::uint32_t at(int x, int y) const {
        return static_cast<unsigned>(x) < width && static_cast<unsigned>(y) < height
                   ? pixels[static_cast<std::ptrdiff_t>(y) * width + x]
                   : 0;
    }

    /// Filtered from the four pixels nearest to (x, y), a point half a pixel up and left of a
    /// canvas pixel's centre; 0 where all four are clear.
    std::uint32_t filteredAt(Fixed x, Fixed y, std::uint8_t veil) const {
        constexpr int fraction = 16 - turned::weightBits;
        const auto wx = static_cast<int>(x >> fraction) & (turned::weightOne - 1);
        const auto wy = static_cast<int>(y >> fraction) & (turned::weightOne - 1);
        const auto left = static_cast<int>(x >> 16), top = static_cast<int>(y >> 16);
        if (static_cast<unsigned>(left) < width - 1 && static_cast<unsigned>(top) < height - 1) {
            const std::uint32_t* near = pixels + static_cast<std::ptrdiff_t>(top) * width + left;
            return turned::filtered(near, near + width, wx, wy, veil);
        }
        const std::uint32_t upper[]{at(left, top), at(left + 1, top)};
        const std::uint32_t lower[]{at(left, top + 1), at(left + 1, top + 1)};
        return turned::filtered(upper, lower, wx, wy, veil);
    }
};

/// Lays columns [from, to) of canvas row `row`, the first of them at `pixel`.
void layRow(const Picture& picture, const Map& map, std::uint8_t veil, int row, int from, int to,
            std::uint32_t* pixel) {
    Fixed x = map.x(from, row) - half, y = map.y(from, row) - half;
    for (int column = from; column < to; ++column, ++pixel, x += map.xx, y += map.yx) {
        const std::uint32_t laid = picture.filteredAt(x, y, veil);
        if (laid >> 24 == 255)
            *pixel = laid;
        else if (laid != 0)
            *pixel = turned::over(laid, *pixel);
    }
}

} // namespace

std::vector<RowSpan> turnedSpans(const pixman_transform& toSource, PixelSize picture,
                                 PixelBox box) {
    const Map map(toSource);
    std::vector<RowSpan> spans;
    if (box.left >= box.right || box.top >= box.bottom || picture.width <= 0 ||
        picture.height <= 0 || !walkable(map, box, picture))
        return spans;
    spans.reserve(static_cast<std::size_t>(box.bottom - box.top));
    for (int row = box.top; row < box.bottom; ++row) {
        // Only the columns where at least one of the four neighbours lies in the picture.
        RowSpan& span = spans.emplace_back(row, box.left, box.right);
        narrow(span.from, span.to, map.x(0, row) - half, map.xx, -one, picture.width * one - 1);
        narrow(span.from, span.to, map.y(0, row) - half, map.yx, -one, picture.height * one - 1);
    }
    return spans;
}

void layTurned(pixman_image* canvas, const Bitmap& picture, const pixman_transform& toSource,
               std::uint8_t veil, PixelBox box) {
    box.left = std::max(box.left, 0), box.top = std::max(box.top, 0);
    box.right = std::min(box.right, pixman_image_get_width(canvas));
    box.bottom = std::min(box.bottom, pixman_image_get_height(canvas));
    if (veil == 0)
        return;
    const PixelSize size = picture.size();
    const Picture source{picture.pixels().data(), static_cast<unsigned>(size.width),
                         static_cast<unsigned>(size.height)};
    std::uint32_t* const pixels = pixman_image_get_data(canvas);
    const std::ptrdiff_t stride = pixman_image_get_stride(canvas) / 4;
    const Map map(toSource);
    for (const auto [row, from, to] : turnedSpans(toSource, size, box))
        layRow(source, map, veil, row, from, to, pixels + row * stride + from);
}

} // namespace tavi
