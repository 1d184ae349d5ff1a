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
/// Wide enough for a channel times a weight or an opacity, and times 257 after that.
using Channels = Vector<std::uint32_t, 4>;

template <typename Into>
Into loaded(const void* from) {
    Into vector;
    std::memcpy(&vector, from, sizeof vector);
    return vector;
}

/// Where the low part of a wide lane lies among the narrow ones that it is made of.
template <std::size_t ratio>
constexpr std::size_t lowPart = std::endian::native == std::endian::little ? 0 : ratio - 1;

/// The same values in lanes `ratio` times as wide: each lane beside zeros. Shuffles, since the
/// compiler would widen lane by lane.
template <typename Wide, typename Narrow, std::size_t... part>
Wide widened(Narrow narrow, std::index_sequence<part...>) {
    constexpr std::size_t ratio = sizeof(LaneOf<Wide>) / sizeof(LaneOf<Narrow>);
    constexpr std::size_t zero = sizeof(Narrow) / sizeof(LaneOf<Narrow>);
    return std::bit_cast<Wide>(__builtin_shufflevector(
        narrow, Narrow{}, (part % ratio == lowPart<ratio> ? part / ratio : zero)...));
}

template <typename Wide, typename Narrow>
Wide widened(Narrow narrow) {
    return widened<Wide>(narrow, std::make_index_sequence<sizeof(Wide) / sizeof(LaneOf<Narrow>)>());
}

/// The low part of each lane, for values that fit it.
template <typename Narrow, typename Wide, std::size_t... lane>
Narrow narrowed(Wide wide, std::index_sequence<lane...>) {
    constexpr std::size_t ratio = sizeof(LaneOf<Wide>) / sizeof(LaneOf<Narrow>);
    const auto parts =
        std::bit_cast<Vector<LaneOf<Narrow>, sizeof(Wide) / sizeof(LaneOf<Narrow>)>>(wide);
    return __builtin_shufflevector(parts, parts, (lane * ratio + lowPart<ratio>)...);
}

template <typename Narrow, typename Wide>
Narrow narrowed(Wide wide) {
    return narrowed<Narrow>(wide, std::make_index_sequence<sizeof(Wide) / sizeof(LaneOf<Wide>)>());
}

inline Channels channelsOf(std::uint32_t pixel) {
    return widened<Channels>(loaded<Bytes>(&pixel));
}

inline std::uint32_t pixelOf(Channels channels) {
    const Bytes bytes = narrowed<Bytes>(channels);
    return loaded<std::uint32_t>(&bytes);
}

/// Each channel times `by` / 255, rounded.
inline Channels times(Channels channels, std::uint32_t by) {
    return ((channels * by + 0x80) * 0x101) >> 16;
}

inline std::uint32_t filtered(const std::uint32_t* upper, const std::uint32_t* lower, int wx,
                              int wy, std::uint8_t veil) {
    if ((upper[0] | upper[1] | lower[0] | lower[1]) == 0)
        return 0;
    using Lanes = Vector<std::uint16_t, 8>;
    const auto weight = [](int part) { return static_cast<std::uint16_t>(part); };
    // Each sum of two channels times weights is at most 255 * 128, and fits 16 bits.
    const Lanes down = widened<Lanes>(loaded<TwoBytes>(upper)) * weight(weightOne - wy) +
                       widened<Lanes>(loaded<TwoBytes>(lower)) * weight(wy);
    const auto left = widened<Channels>(__builtin_shufflevector(down, down, 0, 1, 2, 3));
    const auto right = widened<Channels>(__builtin_shufflevector(down, down, 4, 5, 6, 7));
    const auto across = static_cast<std::uint32_t>(wx);
    const Channels laid = (left * (weightOne - across) + right * across) >> 2 * weightBits;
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
