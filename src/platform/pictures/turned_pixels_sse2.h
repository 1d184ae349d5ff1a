#pragma once

// The pixel arithmetic of turned_pixels.h in SSE2, a pixel's four channels side by side in 16-bit
// lanes.

#include <emmintrin.h>

#include <cstddef>
#include <cstdint>

namespace tavi::turned {

/// The 16-bit lanes of `upper` and `lower` weighed by what is left of `weightOne` and by `below`,
/// and added: exact, and `weightOne` times too large.
inline __m128i weighedDown(__m128i upper, __m128i lower, int below) {
    return _mm_add_epi16(
        _mm_mullo_epi16(upper, _mm_set1_epi16(static_cast<short>(weightOne - below))),
        _mm_mullo_epi16(lower, _mm_set1_epi16(static_cast<short>(below))));
}

/// Each 16-bit channel times `by` / 255, rounded.
inline __m128i times(__m128i channels, __m128i by) {
    const __m128i product = _mm_adds_epu16(_mm_mullo_epi16(channels, by), _mm_set1_epi16(0x80));
    return _mm_mulhi_epu16(product, _mm_set1_epi16(0x101));
}

inline __m128i twoPixels(const std::uint32_t* first) {
    return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(first));
}

inline std::uint32_t packed(__m128i channels) {
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(channels, channels)));
}

inline std::uint32_t filtered(const std::uint32_t* upper, const std::uint32_t* lower, int wx,
                              int wy, std::uint8_t veil) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i top = twoPixels(upper), bottom = twoPixels(lower);
    const __m128i clear = _mm_cmpeq_epi32(_mm_or_si128(top, bottom), zero);
    if ((_mm_movemask_epi8(clear) & 0xFF) == 0xFF)
        return 0;
    const __m128i down =
        weighedDown(_mm_unpacklo_epi8(top, zero), _mm_unpacklo_epi8(bottom, zero), wy);
    // Each channel of the left column beside the same of the right one, to be weighed in one go.
    const __m128i sideBySide = _mm_unpacklo_epi16(down, _mm_srli_si128(down, 8));
    const __m128i across = _mm_madd_epi16(sideBySide, _mm_set1_epi32(wx << 16 | (weightOne - wx)));
    const __m128i channels = _mm_srli_epi32(across, 2 * weightBits);
    const __m128i laid = _mm_packs_epi32(channels, channels);
    return packed(veil == 255 ? laid : times(laid, _mm_set1_epi16(veil)));
}

inline std::uint32_t over(std::uint32_t source, std::uint32_t canvas) {
    const __m128i through = _mm_set1_epi16(static_cast<short>(255 - (source >> 24)));
    const __m128i under =
        _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(canvas)), _mm_setzero_si128());
    const __m128i left = times(under, through);
    const __m128i sum =
        _mm_adds_epu8(_mm_cvtsi32_si128(static_cast<int>(source)), _mm_packus_epi16(left, left));
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(sum));
}

inline void mixRow(const std::uint32_t* upper, const std::uint32_t* lower, std::uint32_t* out,
                   std::size_t width, int below) {
    const __m128i zero = _mm_setzero_si128();
    const auto mix = [below](__m128i a, __m128i b) {
        return _mm_srli_epi16(weighedDown(a, b, below), weightBits);
    };
    std::size_t x = 0;
    for (; x + 4 <= width; x += 4) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + x));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + x));
        const __m128i low = mix(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero));
        const __m128i high = mix(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(low, high));
    }
    for (; x < width; ++x) {
        const __m128i a = _mm_cvtsi32_si128(static_cast<int>(upper[x]));
        const __m128i b = _mm_cvtsi32_si128(static_cast<int>(lower[x]));
        out[x] = packed(mix(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero)));
    }
}

} // namespace tavi::turned
