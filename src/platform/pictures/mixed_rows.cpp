/*
 * Fills target rows by blending pairs of neighbouring source rows, for transforms that leave the
 * columns alone. Each target row is taken back to a source position in 16.16 fixed point: its
 * whole part picks the upper row and its fraction weighs the lower. Any other transform is turned
 * down before the target is touched.
 */
#include "platform/pictures/mixed_rows.h"

#include "platform/pictures/turned_pixels.h"

#include <pixman.h>

#include <algorithm>

namespace tavi {

bool mixRows(const Bitmap& source, const pixman_transform& transform, Bitmap& target, int top,
             int rows) {
    using turned::Fixed, turned::one, turned::half, turned::weightBits;
    const auto& m = transform.matrix;
    const PixelSize from = source.size(), to = target.size();
    if (m[0][0] != one || m[0][1] != 0 || m[0][2] != 0 || m[1][0] != 0 || from.width != to.width)
        return false;
    // Where the centre of each row falls, less half a pixel; the fraction weighs the row below.
    const Fixed step = m[1][1], first = turned::firstCentre(m[1][2], step) - half;
    const auto width = static_cast<std::size_t>(to.width);
    for (int row = std::max(top, 0); row < std::min(top + rows, to.height); ++row) {
        // Counted from `top`, since the transform starts at the band's first row; with a negative
        // `top`, the rows above the target are stepped over.
        const Fixed y = first + step * (row - top);
        // A y of -0.25 gives row -1 and a weight of three quarters for row 0; both clamp to row 0,
        // which repeats the edge.
        const auto near = static_cast<int>(y >> 16);
        const auto below = static_cast<int>(y >> (16 - weightBits)) & (turned::weightOne - 1);
        const auto rowOf = [&](int index) {
            return source.pixels().subspan(
                static_cast<std::size_t>(std::clamp(index, 0, from.height - 1)) * width, width);
        };
        turned::mixRow(rowOf(near).data(), rowOf(near + 1).data(),
                       target.pixels().subspan(static_cast<std::size_t>(row) * width).data(), width,
                       below);
    }
    return true;
}

} // namespace tavi
