// Lays the turned figures of the story, two stages of each world and the ending at 1440 x 3120 two
// ways, each on a canvas of its own: with layTurned, and with pixman's OVER called over each row's
// span alone, which is all that pixman has to do for such a figure. Then makes the pictures of the
// same screens that are only made taller or shorter again, band by band as they are decoded, two
// ways: with mixRows, and with pixman's bilinear SRC. Prints the time each way, the pixels made,
// and whether the two results came out the same.

#include "harness/game.h"
#include "platform/embedded.h"
#include "platform/handles.h"
#include "platform/pictures/bitmap_cache.h"
#include "platform/pictures/mixed_rows.h"
#include "platform/pictures/picture_file.h"
#include "platform/pictures/turned.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <set>
#include <stdexcept>

namespace tavi {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;
using Image = Handle<pixman_image_t, pixman_image_unref>;

constexpr Size screen{1440, 3120};

/// A turned figure as the painter finds it: the bitmap it lays, and where.
struct Turned {
    const Bitmap* bitmap;
    pixman_transform_t toSource;
    std::uint8_t veil;
    PixelBox box;
};

/// As the painter chooses it: the figure's size, halved while it is drawn at half that or less.
PixelSize levelFor(Size size, const Matrix& m) {
    double zoom = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    for (; zoom <= 0.5 && std::max(size.width, size.height) > 8; zoom *= 2)
        size = {size.width / 2, size.height / 2};
    return inPixels(size);
}

std::optional<Turned> turned(const Drawing& drawing, BitmapCache& cache) {
    const Matrix& m = drawing.placement.matrix;
    if (!std::holds_alternative<PictureLook>(drawing.look) ||
        (m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0))
        return std::nullopt;
    const PixelSize level = levelFor(drawing.size, m);
    const Matrix toCanvas =
        m * Matrix::scaling({drawing.size.width / level.width, drawing.size.height / level.height});
    pixman_f_transform_t exact{
        {{toCanvas.a, toCanvas.c, toCanvas.tx}, {toCanvas.b, toCanvas.d, toCanvas.ty}, {0, 0, 1}}};
    pixman_transform_t fixed;
    if (!pixman_f_transform_invert(&exact, &exact) ||
        !pixman_transform_from_pixman_f_transform(&fixed, &exact))
        return std::nullopt;
    const Rect area = drawing.bounds();
    const PixelBox box{
        std::max(0, static_cast<int>(std::floor(area.x)) - 2),
        std::max(0, static_cast<int>(std::floor(area.y)) - 2),
        std::min(static_cast<int>(screen.width), static_cast<int>(std::ceil(area.right())) + 2),
        std::min(static_cast<int>(screen.height), static_cast<int>(std::ceil(area.bottom())) + 2)};
    const auto veil = static_cast<std::uint16_t>(drawing.placement.alpha * 0xFFFF);
    return Turned{&cache.get(drawing.look, level).bitmap(), fixed,
                  static_cast<std::uint8_t>(drawing.placement.alpha < 1 ? veil >> 8 : 255), box};
}

void layWithPixman(const Bitmap& canvas, const Turned& figure) {
    const PixelSize size = figure.bitmap->size();
    const Image source(pixman_image_create_bits_no_clear(
        PIXMAN_a8r8g8b8, size.width, size.height, figure.bitmap->pixels().data(), size.width * 4));
    pixman_image_set_transform(source.get(), &figure.toSource);
    pixman_image_set_filter(source.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    const pixman_color_t colour{0, 0, 0, static_cast<std::uint16_t>(figure.veil * 0x101)};
    const Image mask(figure.veil < 255 ? pixman_image_create_solid_fill(&colour) : nullptr);
    for (const auto [row, from, to] : turnedSpans(figure.toSource, size, figure.box))
        pixman_image_composite32(PIXMAN_OP_OVER, source.get(), mask.get(), canvas.image(), from,
                                 row, 0, 0, from, row, to - from, 1);
}

struct Totals {
    Milliseconds ours{}, pixman{};
    long long figures = 0, pixels = 0;
};

/// A picture as an upright drawing asks the picture cache for it: its file at a size in pixels.
using Wanted = std::pair<std::string, std::pair<int, int>>;

std::optional<Wanted> wanted(const Drawing& drawing) {
    const auto* picture = std::get_if<PictureLook>(&drawing.look);
    const Matrix& m = drawing.placement.matrix;
    if (!picture || picture->sampling != Sampling::smooth || m.b != 0 || m.c != 0 || m.a <= 0 ||
        m.d <= 0)
        return std::nullopt;
    const Rect box = m * Rect{0, 0, drawing.size.width, drawing.size.height};
    const PixelSize size = inPixels({box.width, box.height});
    return Wanted{picture->file, {size.width, size.height}};
}

/// Lays every turned figure of the scene both ways, when the scene changed.
void layBothWays(const Scene& scene, BitmapCache& cache, const Bitmap& ours, const Bitmap& theirs,
                 Totals& totals) {
    cache.beginFrame();
    for (const Drawing& drawing : scene.drawings) {
        const auto figure = turned(drawing, cache);
        if (!figure)
            continue;
        const auto begun = Clock::now();
        layTurned(ours.image(), *figure->bitmap, figure->toSource, figure->veil, figure->box);
        const auto between = Clock::now();
        layWithPixman(theirs, *figure);
        totals.pixman += Clock::now() - between;
        totals.ours += between - begun;
        ++totals.figures;
        for (const RowSpan& span :
             turnedSpans(figure->toSource, figure->bitmap->size(), figure->box))
            totals.pixels += span.to - span.from;
    }
}

/// The decoder makes a picture in bands of this many rows, each from the rows of its own it needs.
constexpr int bandRows = 8;
/// Each picture is made this many times over, to weigh more than the clock's steps.
constexpr int passes = 20;

struct Mixed {
    Milliseconds ours{}, pixman{};
    long long pictures = 0, pixels = 0;
    bool same = true;
};

/// Makes `source` as tall as the other two, band by band as the decoder makes it, both ways.
void mixBothWays(const Bitmap& source, Bitmap& ours, Bitmap& theirs, Mixed& mixed) {
    const PixelSize from = source.size(), to = ours.size();
    const double ratio = 1.0 * from.height / to.height;
    const Bitmap band = Bitmap::blank({from.width, static_cast<int>(bandRows * ratio) + 4});
    pixman_image_set_filter(band.image(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_set_repeat(band.image(), PIXMAN_REPEAT_PAD);
    const auto width = static_cast<std::size_t>(from.width);
    for (int top = 0; top < to.height; top += bandRows) {
        // The rows that the band needs, beginning with the one above, and edges repeated.
        const int first = static_cast<int>(top * ratio) - 1;
        for (int row = 0; row < band.size().height; ++row)
            std::ranges::copy(
                source.pixels().subspan(
                    static_cast<std::size_t>(std::clamp(first + row, 0, from.height - 1)) * width,
                    width),
                band.pixels().begin() + static_cast<std::ptrdiff_t>(row * width));
        const pixman_f_transform_t exact{{{1, 0, 0}, {0, ratio, top * ratio - first}, {0, 0, 1}}};
        pixman_transform_t transform;
        pixman_transform_from_pixman_f_transform(&transform, &exact);
        const auto begun = Clock::now();
        if (!mixRows(band, transform, ours, top, bandRows))
            throw std::logic_error("mixRows refused a picture made only taller");
        const auto between = Clock::now();
        pixman_image_set_transform(band.image(), &transform);
        pixman_image_composite32(PIXMAN_OP_SRC, band.image(), nullptr, theirs.image(), 0, 0, 0, 0,
                                 0, top, to.width, bandRows);
        mixed.pixman += Clock::now() - between;
        mixed.ours += between - begun;
    }
    mixed.pixels += static_cast<long long>(to.width) * to.height;
}

/// The pictures of `pictures` that the decoder makes at their own width in one step.
void mixTaller(const std::set<Wanted>& pictures) {
    Mixed mixed;
    for (const auto& [file, size] : pictures) {
        const PixelSize wanted{size.first, size.second};
        PictureRows rows(embeddedFile(file), wanted);
        const PixelSize own = rows.size();
        if (own.width != wanted.width || own.height == wanted.height ||
            wanted.height < (own.height + 1) / 2)
            continue;
        const Bitmap source = Bitmap::blank(own);
        const auto width = static_cast<std::size_t>(own.width);
        for (auto row = source.pixels(); !row.empty(); row = row.subspan(width))
            rows.next(row.first(width));
        Bitmap ours = Bitmap::blank(wanted), theirs = Bitmap::blank(wanted);
        for (int pass = 0; pass < passes; ++pass)
            mixBothWays(source, ours, theirs, mixed);
        mixed.same = mixed.same && std::ranges::equal(ours.pixels(), theirs.pixels());
        ++mixed.pictures;
    }
    std::cout << mixed.pictures << " pictures made only taller or shorter, " << passes
              << " times each, " << static_cast<double>(mixed.pixels) / 1e6
              << " million pixels\nmixRows: " << mixed.ours.count()
              << " ms\npixman's bilinear SRC: " << mixed.pixman.count() << " ms, "
              << mixed.pixman / mixed.ours << " times as long\nthe pictures "
              << (mixed.same ? "are the same" : "DIFFER") << '\n';
}

void playStages(Game& game) {
    game.unlockAll();
    for (int world = 1; world <= worldCount; ++world)
        for (const int stage : {1, stagesPerWorld}) {
            game.tapPlay();
            game.wait(100ms);
            game.tapWorld(world);
            game.wait(100ms);
            game.tapStage(stage);
            game.attempt(solution(world, stage));
            game.wait(5s);
            game.tapOn("stage/goToMenu.png");
            game.wait(2s);
        }
}

void measure() {
    Game game(screen);
    const PixelSize canvas = inPixels(screen);
    // Room for six screens of pictures, as the painter keeps.
    BitmapCache cache(std::size_t{6} * static_cast<std::size_t>(canvas.width * canvas.height), 0);
    const Bitmap ours(canvas), theirs(canvas);
    Totals totals;
    std::set<Wanted> pictures;
    std::optional<Scene> shown;
    game.turnClock = [&] {
        game.clock.advance();
        Scene scene = game.display.scene();
        if (!shown || scene.drawings != shown->drawings) {
            layBothWays(scene, cache, ours, theirs, totals);
            for (const Drawing& drawing : scene.drawings)
                if (const auto picture = wanted(drawing))
                    pictures.insert(*picture);
        }
        shown = std::move(scene);
    };
    // The splash and the story, until the main menu has come.
    game.wait(39s);
    playStages(game);
    game.shell->goToEnd();
    game.wait(40s);

    const bool same = std::ranges::equal(ours.pixels(), theirs.pixels());
    std::cout << totals.figures << " turned figures, " << static_cast<double>(totals.pixels) / 1e6
              << " million pixels in their rows' spans\nlayTurned: " << totals.ours.count()
              << " ms\npixman over the spans: " << totals.pixman.count() << " ms, "
              << totals.pixman / totals.ours << " times as long\nthe canvases "
              << (same ? "are the same" : "DIFFER") << '\n';
    mixTaller(pictures);
}

} // namespace
} // namespace tavi

int main() {
    tavi::measure();
}
