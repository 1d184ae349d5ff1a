#pragma once

// The arithmetic of one pixel of a turned picture, bit for bit that of pixman's bilinear filter
// and OVER on premultiplied 8-bit channels, a pixel's four channels side by side in 16-bit lanes.
// Pictures that are only made taller mix their rows with the same filter. Inline, since it runs for
// every pixel.

#include <emmintrin.h>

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

/// The 16-bit lanes of `upper` and `lower` weighed by what is left of `weightOne` and by `below`,
/// and added: exact, and `weightOne` times too large.
inline __m128i weighedDown(__m128i upper, __m128i lower, int below) {
    return _mm_add_epi16(
        _mm_mullo_epi16(upper, _mm_set1_epi16(static_cast<short>(weightOne - below))),
        _mm_mullo_epi16(lower, _mm_set1_epi16(static_cast<short>(below))));
}

/// Between a pixel and the one to its right (`top`) and the two below them (`bottom`), `wx` and
/// `wy` of `weightOne` of the way to the right and down; in 16-bit lanes. The sums are exact until
/// the last step, which cuts them rather than rounding.
inline __m128i filtered(__m128i top, __m128i bottom, int wx, int wy) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i down =
        weighedDown(_mm_unpacklo_epi8(top, zero), _mm_unpacklo_epi8(bottom, zero), wy);
    // Each channel of the left column beside the same of the right one, to be weighed in one go.
    const __m128i sideBySide = _mm_unpacklo_epi16(down, _mm_srli_si128(down, 8));
    const __m128i across = _mm_madd_epi16(sideBySide, _mm_set1_epi32(wx << 16 | (weightOne - wx)));
    const __m128i channels = _mm_srli_epi32(across, 2 * weightBits);
    return _mm_packs_epi32(channels, channels);
}

/// Each 16-bit channel times `by` / 255, rounded.
inline __m128i times(__m128i channels, __m128i by) {
    const __m128i product = _mm_adds_epu16(_mm_mullo_epi16(channels, by), _mm_set1_epi16(0x80));
    return _mm_mulhi_epu16(product, _mm_set1_epi16(0x101));
}

/// `source`, in 16-bit lanes, over the canvas pixel `canvas`; each channel stops at 255.
inline std::uint32_t over(__m128i source, std::uint32_t canvas) {
    const __m128i alpha = _mm_shufflelo_epi16(source, _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i through = _mm_xor_si128(alpha, _mm_set1_epi16(0xFF));
    const __m128i under =
        _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(canvas)), _mm_setzero_si128());
    const __m128i left = times(under, through);
    const __m128i sum =
        _mm_adds_epu8(_mm_packus_epi16(source, source), _mm_packus_epi16(left, left));
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(sum));
}

} // namespace tavi::turned
