#pragma once

#include "display/geometry.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

union pixman_image;
struct SDL_Surface;

namespace tavi {

class PagePool;

struct PixelSize {
    int width = 0, height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// The nearest whole size, and never an empty one.
PixelSize inPixels(Size size);

/// Pixels as 0xAARRGGBB, with the colours multiplied by the opacity: filtered that way, an edge
/// gets no dark fringe from the transparent pixels beside it.
///
/// Its pages come from `pool` and go back to it, or without one from the system, and what is made
/// from it takes them where it did.
class Bitmap {
public:
    /// A transparent one.
    explicit Bitmap(PixelSize size, PagePool* pool = nullptr);
    explicit Bitmap(const SDL_Surface& surface, PagePool* pool = nullptr);
    /// For a caller that overwrites every pixel: until then they hold anything.
    static Bitmap blank(PixelSize size, PagePool* pool = nullptr);
    /// From the bytes of a PNG or JPEG file, filtered unless it is enlarged and `smooth` is off.
    static Bitmap decode(std::span<const unsigned char> file, PixelSize wanted, bool smooth,
                         PagePool* pool = nullptr);

    PixelSize size() const;
    std::span<std::uint32_t> pixels() const;
    pixman_image* image() const { return image_.get(); }
    /// Where its pages come from; none when they come from the system.
    PagePool* pool() const { return image_.get_deleter().pool; }
    bool opaque() const;

    Bitmap resized(PixelSize wanted) &&;
    /// Lays `other` over this one with its top-left corner at (x, y).
    void paste(const Bitmap& other, int x, int y);
    void savePng(const std::filesystem::path& file) const;

private:
    Bitmap() = default;

    struct Release {
        PagePool* pool;

        void operator()(pixman_image* image) const;
    };

    std::unique_ptr<pixman_image, Release> image_;
};

} // namespace tavi
