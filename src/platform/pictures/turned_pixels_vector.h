#pragma once

// The pixel arithmetic of turned_pixels.h in the compiler's vector types, a channel to a lane.
// Every step treats each channel alike, so bytes go into lanes in memory order and come out the
// same way, whatever the order of a pixel's bytes; only the opacity is read from a pixel's value.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

namespace tavi::turned {

template <typename Lane, std::size_t count>
using Vector [[gnu::vector_size(sizeof(Lane) * count)]] = Lane;

template <typename Of>
using LaneOf = std::remove_cvref_t<decltype(Of{}[0])>;

/// A pixel's four channels, or those of two pixels side by side.
using Bytes = Vector<std::uint8_t, 4>;
using TwoBytes = Vector<std::uint8_t, 8>;
/// The same in lanes wide enough for a channel times a weight or an opacity. Lanes of 16 bits,
/// since neither SSE2 nor NEON multiplies wider ones as fast.
using Channels = Vector<std::uint16_t, 4>;
using TwoChannels = Vector<std::uint16_t, 8>;

template <typename Into>
Into loaded(const void* from) {
    Into vector;
    std::memcpy(&vector, from, sizeof vector);
    return vector;
}

/// Where the low half of a wide lane lies among the two narrow ones that it is made of.
constexpr std::size_t lowHalf = std::endian::native == std::endian::little ? 0 : 1;

/// The same values in lanes twice as wide. First as many lanes as the wide vector holds, the new
/// ones zero, then each of the first half beside a zero: both are single steps of SSE2 and NEON,
/// where widening from the narrow vector itself, or lane by lane, takes the values apart one by
/// one.
template <typename Wide, typename Narrow, std::size_t... part>
Wide widened(Narrow narrow, std::index_sequence<part...>) {
    static_assert(sizeof(LaneOf<Wide>) == 2 * sizeof(LaneOf<Narrow>));
    constexpr std::size_t count = sizeof...(part);
    const auto grown = __builtin_shufflevector(narrow, Narrow{}, part...);
    return std::bit_cast<Wide>(__builtin_shufflevector(
        grown, decltype(grown){}, (part % 2 == lowHalf ? part / 2 : count + part / 2)...));
}

template <typename Wide, typename Narrow>
Wide widened(Narrow narrow) {
    return widened<Wide>(narrow, std::make_index_sequence<sizeof(Wide) / sizeof(LaneOf<Narrow>)>());
}

/// The low part of each lane, for values that fit it. A conversion, which both vector units do
/// in a step or two, where picking out the low parts by a shuffle takes SSE2 one at a time.
template <typename Narrow, typename Wide>
Narrow narrowed(Wide wide) {
    return __builtin_convertvector(wide, Narrow);
}

inline Channels channelsOf(std::uint32_t pixel) {
    return widened<Channels>(loaded<Bytes>(&pixel));
}

inline std::uint32_t pixelOf(Channels channels) {
    const Bytes bytes = narrowed<Bytes>(channels);
    return loaded<std::uint32_t>(&bytes);
}

/// Each channel times `by` / 255, rounded: (x * 257) >> 16 without the 32 bits that it takes.
inline Channels times(Channels channels, std::uint32_t by) {
    const Channels product = channels * static_cast<std::uint16_t>(by) + 0x80;
    return (product + (product >> 8)) >> 8;
}

inline std::uint32_t filtered(const std::uint32_t* upper, const std::uint32_t* lower, int wx,
                              int wy, std::uint8_t veil) {
    if ((upper[0] | upper[1] | lower[0] | lower[1]) == 0)
        return 0;
    const auto weight = [](int part) { return static_cast<std::uint16_t>(part); };
    // Each sum of two channels times weights is at most 255 * 128, and fits 16 bits.
    const TwoChannels down =
        widened<TwoChannels>(loaded<TwoBytes>(upper)) * weight(weightOne - wy) +
        widened<TwoChannels>(loaded<TwoBytes>(lower)) * weight(wy);
    // Weighed across, a column would need 22 bits. Its parts above and below the weight's bits
    // each fit 16, and the cut at the end comes out the same from their sums.
    const auto left = weight(weightOne - wx), right = weight(wx);
    const TwoChannels across{left, left, left, left, right, right, right, right};
    const TwoChannels high = (down >> weightBits) * across;
    const TwoChannels low = (down & (weightOne - 1)) * across;
    const TwoChannels sums = __builtin_shufflevector(high, low, 0, 1, 2, 3, 8, 9, 10, 11) +
                             __builtin_shufflevector(high, low, 4, 5, 6, 7, 12, 13, 14, 15);
    const Channels laid = (__builtin_shufflevector(sums, sums, 0, 1, 2, 3) +
                           (__builtin_shufflevector(sums, sums, 4, 5, 6, 7) >> weightBits)) >>
                          weightBits;
    return pixelOf(veil == 255 ? laid : times(laid, veil));
}

inline std::uint32_t over(std::uint32_t source, std::uint32_t canvas) {
    const Channels sum = channelsOf(source) + times(channelsOf(canvas), 255 - (source >> 24));
    constexpr Channels most{255, 255, 255, 255};
    return pixelOf(sum > most ? most : sum);
}

/// `Lanes` hold the pixels of `Pixels`, a channel to a lane.
template <typename Pixels, typename Lanes>
void mixPixels(const std::uint32_t* upper, const std::uint32_t* lower, std::uint32_t* out,
               int below) {
    const auto weighed = [](const std::uint32_t* pixels, int weight) {
        return widened<Lanes>(loaded<Pixels>(pixels)) * static_cast<std::uint16_t>(weight);
    };
    const Pixels mixed =
        narrowed<Pixels>((weighed(upper, weightOne - below) + weighed(lower, below)) >> weightBits);
    std::memcpy(out, &mixed, sizeof mixed);
}

inline void mixRow(const std::uint32_t* upper, const std::uint32_t* lower, std::uint32_t* out,
                   std::size_t width, int below) {
    // Two pixels in 16-bit lanes fill 128 bits, as much as SSE2 and NEON hold; x86-64 cannot
    // pass wider vectors without AVX.
    std::size_t x = 0;
    for (; x + 2 <= width; x += 2)
        mixPixels<TwoBytes, Vector<std::uint16_t, 8>>(upper + x, lower + x, out + x, below);
    if (x < width)
        mixPixels<Bytes, Vector<std::uint16_t, 4>>(upper + x, lower + x, out + x, below);
}

} // namespace tavi::turned
