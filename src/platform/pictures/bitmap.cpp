#include "platform/pictures/bitmap.h"

#include "platform/pictures/mixed_rows.h"
#include "platform/pictures/page_pool.h"
#include "platform/pictures/picture_file.h"
#include "platform/pictures/row_band.h"
#include "platform/pictures/row_reader.h"

#include <SDL_image.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <optional>
#include <stdexcept>

namespace tavi {
namespace {

std::size_t bytesOf(PixelSize size) {
    return static_cast<std::size_t>(size.width * size.height) * 4;
}

/// Pages from `pool`, or from the system without one.
std::span<std::byte> pagesFor(PixelSize size, PagePool* pool) {
    return pool ? pool->take(bytesOf(size)) : freshPages(bytesOf(size));
}

void giveBack(std::span<std::byte> pages, PagePool* pool) {
    if (pool)
        pool->give(pages);
    else
        dropPages(pages);
}

/// A bilinear filter sees every pixel only down to half size, so a reduction goes in stages.
PixelSize nextStage(PixelSize from, PixelSize wanted) {
    return {std::max(wanted.width, (from.width + 1) / 2),
            std::max(wanted.height, (from.height + 1) / 2)};
}

/// Fills `rows` rows of `target` from `top` on. A pixel there is `ratio` pixels of `source`, whose
/// row `sourceTop` falls on the first.
void stretch(const Bitmap& source, double sourceTop, Point ratio, bool smooth, Bitmap& target,
             int top, int rows) {
    const pixman_f_transform_t exact{{{ratio.x, 0, 0}, {0, ratio.y, sourceTop}, {0, 0, 1}}};
    pixman_transform_t transform;
    pixman_transform_from_pixman_f_transform(&transform, &exact);
    if (smooth && mixRows(source, transform, target, top, rows))
        return;
    pixman_image_set_transform(source.image(), &transform);
    pixman_image_set_filter(source.image(), smooth ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST,
                            nullptr, 0);
    pixman_image_set_repeat(source.image(), PIXMAN_REPEAT_PAD);
    pixman_image_composite32(PIXMAN_OP_SRC, source.image(), nullptr, target.image(), 0, 0, 0, 0, 0,
                             top, target.size().width, rows);
}

Point ratioOf(PixelSize from, PixelSize to) {
    return {1.0 * from.width / to.width, 1.0 * from.height / to.height};
}

/// A band at a time: fresh memory for the whole picture would cost more than all the rest. The
/// bands are narrow because several pictures are decoded at once, each holding bands of its own.
constexpr int bandRows = 8;

/// `source` reduced or enlarged, made a band of rows at a time from a band of its own rows.
class Stretched : public Rows {
public:
    Stretched(Rows& source, PixelSize size, bool smooth, PagePool* pool)
        : size_(size), ratio_(ratioOf(source.size(), size)), smooth_(smooth || ratio_.x > 1),
          band_(source, static_cast<int>(bandRows * ratio_.y) + 4, pool) {}

    PixelSize size() const override { return size_; }

    /// Fills the band of `target` from row `at` on with this one's rows from `top` on.
    void fill(Bitmap& target, int at, int top) {
        const int first = static_cast<int>(top * ratio_.y) - 1;
        band_.moveTo(first);
        stretch(band_.bitmap(), top * ratio_.y - first, ratio_, smooth_, target, at, bandRows);
    }

    void next(std::span<std::uint32_t> row) override {
        if (!made_ || made_->first == bandRows) {
            if (!made_)
                made_.emplace(0, Bitmap::blank({size_.width, bandRows}, band_.bitmap().pool()));
            fill(made_->second, 0, top_);
            top_ += bandRows;
            made_->first = 0;
        }
        const auto width = static_cast<std::size_t>(size_.width);
        const auto from =
            made_->second.pixels().subspan(static_cast<std::size_t>(made_->first++) * width, width);
        std::ranges::copy(from, row.begin());
    }

private:
    PixelSize size_;
    Point ratio_;
    bool smooth_;
    RowBand band_;
    std::optional<std::pair<int, Bitmap>> made_; ///< The rows given so far of the latest band.
    int top_ = 0;
};

} // namespace

PixelSize inPixels(Size size) {
    const auto whole = [](double length) { return static_cast<int>(std::lround(length)); };
    return {std::max(1, whole(size.width)), std::max(1, whole(size.height))};
}

void Bitmap::Release::operator()(pixman_image* image) const {
    const std::span pages{reinterpret_cast<std::byte*>(pixman_image_get_data(image)),
                          bytesOf({pixman_image_get_width(image), pixman_image_get_height(image)})};
    pixman_image_unref(image);
    giveBack(pages, pool);
}

Bitmap::Bitmap(PixelSize size, PagePool* pool) : Bitmap(blank(size, pool)) {
    std::ranges::fill(pixels(), 0);
}

Bitmap Bitmap::blank(PixelSize size, PagePool* pool) {
    // Pages of its own: on the heap, bitmaps of ever-changing sizes leave holes that never close.
    const std::span<std::byte> pages = pagesFor(size, pool);
    Bitmap bitmap;
    bitmap.image_ = {pixman_image_create_bits(PIXMAN_a8r8g8b8, size.width, size.height,
                                              reinterpret_cast<std::uint32_t*>(pages.data()),
                                              size.width * 4),
                     {pool}};
    if (!bitmap.image_) {
        giveBack(pages, pool);
        throw std::bad_alloc();
    }
    return bitmap;
}

Bitmap::Bitmap(const SDL_Surface& surface, PagePool* pool)
    : Bitmap(blank({surface.w, surface.h}, pool)) {
    RowReader(surface).read(0, pixels());
}

Bitmap Bitmap::decode(std::span<const unsigned char> file, PixelSize wanted, bool smooth,
                      PagePool* pool) {
    PictureRows rows(file, wanted);
    const PixelSize own = rows.size();
    if (own == wanted) {
        // As on the widest screens, where pictures have a pixel for each pixel of the screen.
        Bitmap result = blank(own, pool);
        const auto width = static_cast<std::size_t>(own.width);
        for (auto row = result.pixels(); !row.empty(); row = row.subspan(width))
            rows.next(row.first(width));
        return result;
    }

    // A reduction in stages, each filtered from the rows of the one before, and the picture decoded
    // only as far down as the last stage needs.
    std::list<Stretched> stages;
    for (PixelSize at = own; at != wanted;) {
        at = nextStage(at, wanted);
        stages.emplace_back(stages.empty() ? static_cast<Rows&>(rows) : stages.back(), at, smooth,
                            pool);
    }
    Bitmap result = blank(wanted, pool);
    for (int top = 0; top < wanted.height; top += bandRows)
        stages.back().fill(result, top, top);
    return result;
}

PixelSize Bitmap::size() const {
    return {pixman_image_get_width(image()), pixman_image_get_height(image())};
}

std::span<std::uint32_t> Bitmap::pixels() const {
    return {pixman_image_get_data(image()), static_cast<std::size_t>(size().width * size().height)};
}

bool Bitmap::opaque() const {
    return std::ranges::all_of(pixels(), [](std::uint32_t pixel) { return pixel >> 24 == 255; });
}

Bitmap Bitmap::resized(PixelSize wanted) && {
    // Halving stops at one pixel, so a side of none would never be reached.
    wanted = {std::max(1, wanted.width), std::max(1, wanted.height)};
    Bitmap result = std::move(*this);
    while (result.size() != wanted) {
        Bitmap next = blank(nextStage(result.size(), wanted), result.pool());
        stretch(result, 0, ratioOf(result.size(), next.size()), true, next, 0, next.size().height);
        result = std::move(next);
    }
    return result;
}

void Bitmap::paste(const Bitmap& other, int x, int y) {
    pixman_image_composite32(PIXMAN_OP_OVER, other.image(), nullptr, image(), 0, 0, 0, 0, x, y,
                             other.size().width, other.size().height);
}

void Bitmap::savePng(const std::filesystem::path& file) const {
    const auto [width, height] = size();
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels().data(), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGB888));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(file.string() + ": " + IMG_GetError());
}

} // namespace tavi
