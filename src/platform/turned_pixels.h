#pragma once

// The arithmetic of one pixel of a turned picture, bit for bit that of pixman's bilinear filter
// and OVER on premultiplied 8-bit channels. Inline, since it runs for every pixel.

#include <cstdint>

namespace tavi::turned {

/// The filter weighs neighbours by 7 bits of the fraction, so the four weights add up to 2^14.
constexpr int weightBits = 7;
constexpr std::uint32_t weightOne = 1U << weightBits;

/// The blue and red channels, and the green and alpha ones, each 32 bits apart: four weighted sums
/// of a channel fit there without reaching the next.
inline std::uint64_t evenChannels(std::uint32_t p) {
    return (p & 0xFFU) | (std::uint64_t{p & 0xFF0000U} << 16);
}
inline std::uint64_t oddChannels(std::uint32_t p) {
    return ((p >> 8) & 0xFFU) | (std::uint64_t{p >> 24} << 32);
}

/// Between four neighbours, `wx` and `wy` of `weightOne` of the way to the right and bottom ones;
/// the sums are cut, not rounded.
inline std::uint32_t filtered(std::uint32_t tl, std::uint32_t tr, std::uint32_t bl,
                              std::uint32_t br, std::uint32_t wx, std::uint32_t wy) {
    const std::uint64_t wtl = (weightOne - wx) * (weightOne - wy), wtr = wx * (weightOne - wy);
    const std::uint64_t wbl = (weightOne - wx) * wy, wbr = wx * wy;
    const std::uint64_t even = evenChannels(tl) * wtl + evenChannels(tr) * wtr +
                               evenChannels(bl) * wbl + evenChannels(br) * wbr;
    const std::uint64_t odd = oddChannels(tl) * wtl + oddChannels(tr) * wtr +
                              oddChannels(bl) * wbl + oddChannels(br) * wbr;
    constexpr int shift = 2 * weightBits;
    return static_cast<std::uint32_t>(((even >> shift) & 0xFF) | ((odd >> shift) & 0xFF) << 8 |
                                      ((even >> (32 + shift)) & 0xFF) << 16 |
                                      ((odd >> (32 + shift)) & 0xFF) << 24);
}

/// Each channel times `a` / 255, rounded; two channels at a time, 16 bits apart.
inline std::uint32_t times(std::uint32_t p, std::uint32_t a) {
    constexpr std::uint32_t mask = 0x00FF00FF, half = 0x00800080;
    std::uint32_t even = (p & mask) * a + half;
    std::uint32_t odd = ((p >> 8) & mask) * a + half;
    even = ((even + ((even >> 8) & mask)) >> 8) & mask;
    odd = ((odd + ((odd >> 8) & mask)) >> 8) & mask;
    return even | odd << 8;
}

/// Adds channel to channel, each stopping at 255.
inline std::uint32_t plus(std::uint32_t p, std::uint32_t q) {
    constexpr std::uint32_t mask = 0x00FF00FF, carry = 0x10000100;
    std::uint32_t even = (p & mask) + (q & mask);
    std::uint32_t odd = ((p >> 8) & mask) + ((q >> 8) & mask);
    even = (even | (carry - ((even >> 8) & mask))) & mask;
    odd = (odd | (carry - ((odd >> 8) & mask))) & mask;
    return even | odd << 8;
}

/// `source` over `canvas`, both premultiplied.
inline std::uint32_t over(std::uint32_t source, std::uint32_t canvas) {
    return plus(source, times(canvas, 255 - (source >> 24)));
}

} // namespace tavi::turned
