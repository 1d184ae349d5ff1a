#pragma once

#include "platform/pictures/bitmap.h"

#include <cstdint>
#include <vector>

struct pixman_transform;

namespace tavi {

/// Whole pixels of the canvas: the left and top ones in, the right and bottom ones out.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;
};

/// Lays a turned, skewed or mirrored picture over the canvas inside `box`, filtered between its
/// four nearest pixels, with the very bytes that pixman's OVER gives. Pixman fetches and blends the
/// whole box around such a figure, most of it outside the picture; this visits only the pixels
/// that the picture reaches. `toSource` takes canvas pixels back to the picture's; `veil` is the
/// opacity that the whole picture is laid with, 0 to 255.
///
/// A pixel depends on its position alone, so the bands of a box come out as the whole box would;
/// only a box in which some position would not fit pixman's 16.16 fixed point is left alone
/// entirely, as pixman leaves it.
void layTurned(pixman_image* canvas, const Bitmap& picture, const pixman_transform& toSource,
               std::uint8_t veil, PixelBox box);

/// Columns [from, to) of one canvas row.
struct RowSpan {
    int row = 0, from = 0, to = 0;
};

/// The part of each row of `box`, which lies within the canvas, where some of the four pixels that
/// a canvas pixel is filtered from lie in the picture, top to bottom; none for a box that pixman
/// would leave alone. All that a turned picture can change on the canvas lies in these spans.
std::vector<RowSpan> turnedSpans(const pixman_transform& toSource, PixelSize picture, PixelBox box);

} // namespace tavi
