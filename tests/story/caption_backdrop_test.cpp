// The story's words are white, so every picture under them keeps a dark place where they fall, and
// the room and the world beyond the screen keep it plain too, at every shape and in every language.

#include "harness/matchers.h"
#include "story/captions.h"

#include <algorithm>
#include <cmath>

namespace tavi {
namespace {

struct Shot {
    std::chrono::milliseconds at; ///< From the start of the story, with the caption fully on view.
    const Translations& text;
    /// The first screen's words lie over storm clouds, which are dark but not plain.
    bool plain = true;
};

/// The cages pass under the words about the prisoners, so those are seen every half second.
std::vector<Shot> shots() {
    std::vector<Shot> all{{2500ms, firstText, false}, {6500ms, secondText}};
    for (auto at = 9000ms; at <= 11500ms; at += 500ms)
        all.push_back({at, animauxText});
    for (const Shot& later : {Shot{14000ms, fourthText}, Shot{19500ms, sixthText},
                              Shot{20600ms, seventhText}, Shot{33900ms, lastText}})
        all.push_back(later);
    return all;
}

/// One pixel a cell, row after row.
struct Mask {
    int width, height;
    std::vector<char> cells = std::vector<char>(static_cast<std::size_t>(width * height));

    char& at(int x, int y) { return cells[static_cast<std::size_t>(y * width + x)]; }

    /// Every cell within `radius` of a set one, along both axes.
    Mask grown(int radius) const {
        Mask across{width, height}, both{width, height};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int d = -radius; d <= radius && !across.at(x, y); ++d)
                    across.at(x, y) = x + d >= 0 && x + d < width && cells[y * width + x + d];
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int d = -radius; d <= radius && !both.at(x, y); ++d)
                    both.at(x, y) = y + d >= 0 && y + d < height && across.at(x, y + d);
        return both;
    }
};

int channel(std::uint32_t pixel, int which) {
    return static_cast<int>(pixel >> (16 - 8 * which)) & 0xff;
}

double luminance(std::uint32_t pixel) {
    double sum = 0;
    for (const auto& [which, weight] : {std::pair{0, 0.2126}, {1, 0.7152}, {2, 0.0722}}) {
        const double value = channel(pixel, which) / 255.0;
        sum += weight * (value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4));
    }
    return sum;
}

bool white(std::uint32_t pixel) {
    return std::ranges::all_of(std::array{0, 1, 2},
                               [&](int which) { return channel(pixel, which) >= 240; });
}

struct Backdrop {
    double contrast; ///< Of white against the brightest pixel.
    double busy;     ///< The share of pixels that stand out from the rest.
};

/// Whether `pixel` is the backdrop's rain over `sky`: strokes of a clear day's blue at a quarter of
/// its strength, which only lighten the sky. They are part of the open sky, not something on it,
/// though over the darkest sky they stand out as far as an outline does.
bool rain(std::uint32_t pixel, const std::array<int, 3>& sky) {
    constexpr std::array<int, 3> blue{0x7f, 0xd0, 0xf5};
    double along = 0, length = 0;
    for (int which = 0; which < 3; ++which) {
        along += (channel(pixel, which) - sky[which]) * (blue[which] - sky[which]);
        length += std::pow(blue[which] - sky[which], 2);
    }
    const double strength = along / length;
    double astray = 0;
    for (int which = 0; which < 3; ++which)
        astray +=
            std::pow(channel(pixel, which) - sky[which] - strength * (blue[which] - sky[which]), 2);
    // With room for the sky's own steps from the median, and for two strokes that cross.
    return strength > 0 && strength <= 0.5 && std::sqrt(astray) <= 20;
}

Backdrop measure(const std::vector<std::uint32_t>& pixels) {
    if (pixels.empty())
        return {0, 1};
    std::array<int, 3> median{};
    for (int which = 0; which < 3; ++which) {
        std::vector<int> values;
        for (const std::uint32_t each : pixels)
            values.push_back(channel(each, which));
        std::ranges::nth_element(values, values.begin() + values.size() / 2);
        median[which] = values[values.size() / 2];
    }
    double brightest = 0;
    int standing = 0;
    for (const std::uint32_t each : pixels) {
        brightest = std::max(brightest, luminance(each));
        double distance = 0;
        for (int which = 0; which < 3; ++which)
            distance += std::pow(channel(each, which) - median[which], 2);
        // Well past the steps between the wallpaper's stripes and stars.
        standing += std::sqrt(distance) > 48 && !rain(each, median);
    }
    return {1.05 / (brightest + 0.05),
            static_cast<double>(standing) / static_cast<double>(pixels.size())};
}

/// A region of the frame, in pixels.
struct Region {
    const Bitmap& frame;
    int left, top, width, height;

    std::uint32_t at(int x, int y) const {
        return frame.pixels()[(top + y) * frame.size().width + left + x];
    }
};

/// The caption's letters, from the top of its box down to the first gap wider than lies between
/// its lines: what stands further down is the picture's.
Mask letters(const Region& region, double scale) {
    Mask found{region.width, region.height};
    int lastRow = -1;
    for (int y = 0; y < region.height; ++y) {
        if (lastRow >= 0 && y - lastRow > 9 * scale)
            break;
        bool any = false;
        for (int x = 0; x < region.width; ++x)
            any |= found.at(x, y) = white(region.at(x, y));
        if (any)
            lastRow = y;
    }
    return found;
}

/// What lies around the letters of the caption in `box`: from just clear of their antialiased
/// edges to three units out.
Backdrop around(const Bitmap& frame, const Rect& box, double scale) {
    const auto [frameWidth, frameHeight] = frame.size();
    const int left = static_cast<int>(box.x * scale), top = static_cast<int>(box.y * scale);
    const Region region{frame, left, top,
                        std::min(frameWidth, static_cast<int>((box.x + box.width) * scale)) - left,
                        std::min(frameHeight, static_cast<int>((box.y + box.height) * scale)) -
                            top};
    const Mask found = letters(region, scale);
    const Mask edges = found.grown(static_cast<int>(std::ceil(scale)));
    const Mask reach = found.grown(static_cast<int>(std::lround(3 * scale)));
    std::vector<std::uint32_t> behind;
    for (int y = 0; y < region.height; ++y)
        for (int x = 0; x < region.width; ++x)
            if (reach.cells[y * region.width + x] && !edges.cells[y * region.width + x])
                behind.push_back(region.at(x, y));
    return measure(behind);
}

class CaptionBackdrop : public testing::TestWithParam<Size> {};

TEST_P(CaptionBackdrop, EveryCaptionLiesOnADarkPlacePlainWhereThePictureIsOurRoom) {
    for (const char* lang : {"en", "de", "nl", "fr"}) {
        Game game(GetParam(), lang);
        game.wait(2000ms);
        auto passed = 0ms;
        for (const Shot& shot : shots()) {
            SCOPED_TRACE(testing::Message() << lang << " at " << shot.at.count() << " ms");
            game.wait(shot.at - std::exchange(passed, shot.at));
            const Seen caption = game.find(shot.text.in(lang));
            EXPECT_EQ(caption.alpha, 1);
            const Bitmap& frame = game.paint();
            const Backdrop backdrop = around(frame, caption.box, game.scale);
            EXPECT_GE(backdrop.contrast, 4.5);
            // A hundredth allows for a raindrop or the tip of a star; a window, a shelf or a
            // cloud's edge under the words takes several times as much.
            if (shot.plain) {
                EXPECT_LE(backdrop.busy, 0.01);
            }
        }
    }
}

std::string named(const testing::TestParamInfo<Size>& shape) {
    return std::to_string(static_cast<int>(shape.param.width)) + "x" +
           std::to_string(static_cast<int>(shape.param.height));
}

// The small screen, and those of common phones and tablets.
INSTANTIATE_TEST_SUITE_P(Shapes, CaptionBackdrop,
                         testing::Values(Size{640, 960}, Size{768, 1024}, Size{600, 1024},
                                         Size{800, 1280}, Size{1200, 1920}, Size{720, 1280},
                                         Size{1080, 1920}, Size{1170, 2532}, Size{1080, 2340},
                                         Size{1080, 2400}, Size{1080, 2520}, Size{1440, 3120},
                                         Size{1440, 3200}),
                         named);

/// Every upright shape from 3:4 to 9:22, a forty-fifth of the width taller each time. The pictures
/// behind the words stretch with the screen while the words keep their size, so a caption that
/// is clear at two shapes may still cross a picture at one between them.
std::vector<Size> sweep() {
    std::vector<Size> shapes;
    for (int height = 960; height <= 1760; height += 16)
        shapes.push_back({720, static_cast<double>(height)});
    return shapes;
}

INSTANTIATE_TEST_SUITE_P(Sweep, CaptionBackdrop, testing::ValuesIn(sweep()), named);

} // namespace
} // namespace tavi
