// Lays the turned figures of the story, two stages of each world and the ending at 1440 x 3120 two
// ways, each on a canvas of its own: with layTurned, and with pixman's OVER called over each row's
// span alone, which is all that pixman has to do for such a figure. Prints the time each way, the
// pixels laid, and whether the two canvases came out the same.

#include "harness/game.h"
#include "platform/handles.h"
#include "platform/pictures/bitmap_cache.h"
#include "platform/pictures/turned.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <iostream>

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
    std::optional<Scene> shown;
    game.turnClock = [&] {
        game.clock.advance();
        Scene scene = game.display.scene();
        if (!shown || scene.drawings != shown->drawings)
            layBothWays(scene, cache, ours, theirs, totals);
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
}

} // namespace
} // namespace tavi

int main() {
    tavi::measure();
}
