#pragma once

// The arithmetic of one pixel of a turned picture, bit for bit that of pixman's bilinear filter
// and OVER on premultiplied 8-bit channels. Pictures that are only made taller mix their rows with
// the same filter. Inline, since it runs for every pixel.
//
// Two paths give the same bytes: SSE2 intrinsics on x86-64, and the compiler's vector types
// everywhere else, which become NEON on arm64 and plain code where there is no vector unit. The
// build option TAVI_PORTABLE_PIXELS takes the second on x86-64 too, so that the tests here catch
// any difference between them.

#include <cstdint>

namespace tavi::turned {

/// Pixman's 16.16 fixed point.
using Fixed = std::int64_t;
constexpr Fixed one = 0x10000, half = one / 2;

/// Where the centre of the first canvas pixel falls in the picture along one of its axes, from the
/// transform's offset and the sum of the steps that the canvas's two axes take along it; rounded
/// as pixman rounds it.
constexpr Fixed firstCentre(Fixed offset, Fixed steps) {
    return offset + ((steps * half + half) >> 16);
}

/// The filter weighs neighbours by 7 bits of the fraction, so the four weights add up to 2^14.
constexpr int weightBits = 7;
constexpr int weightOne = 1 << weightBits;

} // namespace tavi::turned

// Each defines, in tavi::turned:
//
// std::uint32_t filtered(const std::uint32_t* upper, const std::uint32_t* lower, int wx, int wy,
//                        std::uint8_t veil);
//     Between the pixel upper[0], the one to its right upper[1] and the two below them lower[0]
//     and lower[1], `wx` and `wy` of `weightOne` of the way to the right and down, times `veil`
//     / 255. The sums are exact until the last step, which cuts them rather than rounding. 0 when
//     all four are clear.
//
// std::uint32_t over(std::uint32_t source, std::uint32_t canvas);
//     `source` over the canvas pixel `canvas`; each channel stops at 255.
//
// void mixRow(const std::uint32_t* upper, const std::uint32_t* lower, std::uint32_t* out,
//             std::size_t width, int below);
//     `width` pixels of two rows, `below` of `weightOne` of the way from `upper` to `lower`.
#if defined(__SSE2__) && !defined(TAVI_PORTABLE_PIXELS)
#include "platform/pictures/turned_pixels_sse2.h"
#else
#include "platform/pictures/turned_pixels_vector.h"
#endif
