#include "harness/matchers.h"

#include <pixman.h>

#include <algorithm>
#include <random>

namespace tavi {
namespace {

TEST(Bitmap, ResizesToAnySizeAndKeepsAPixelEachWay) {
    // A side of none is what a very flat or very narrow screen gives a proportional thumbnail.
    const struct {
        PixelSize from, wanted, made;
    } cases[] = {
        {{321, 1}, {320, 0}, {320, 1}}, {{1, 4000}, {0, 320}, {1, 320}},
        {{640, 960}, {0, 0}, {1, 1}},   {{4000, 1}, {-3, 1}, {1, 1}},
        {{3, 2}, {1280, 0}, {1280, 1}}, {{640, 960}, {20, 30}, {20, 30}},
    };
    constexpr std::uint32_t teal = 0xFF3399AA;
    for (const auto& [from, wanted, made] : cases) {
        Bitmap bitmap(from);
        std::ranges::fill(bitmap.pixels(), teal);
        const Bitmap resized = std::move(bitmap).resized(wanted);
        EXPECT_EQ(resized.size(), made) << from.width << " x " << from.height;
        EXPECT_TRUE(
            std::ranges::all_of(resized.pixels(), [](auto pixel) { return pixel == teal; }));
    }
}

TEST(Bitmap, MakesAPictureTallerWithPixmansVeryBytes) {
    // Only rows are mixed where the width stays, and that is done without pixman; the background of
    // the widest screens is made taller so, and shrinking it so must agree as well.
    const struct {
        int width, from, to;
    } cases[] = {{1440, 2160, 3120}, {37, 20, 29},   {5, 1, 7}, {3, 2, 2000},
                 {40, 100, 70},      {64, 216, 217}, {1, 9, 13}};
    std::mt19937 random(11);
    for (const auto& [width, from, to] : cases) {
        Bitmap source({width, from});
        std::ranges::generate(source.pixels(), random);
        Bitmap expected({width, to});
        const pixman_f_transform_t exact{{{1, 0, 0}, {0, 1.0 * from / to, 0}, {0, 0, 1}}};
        pixman_transform_t transform;
        pixman_transform_from_pixman_f_transform(&transform, &exact);
        pixman_image_set_transform(source.image(), &transform);
        pixman_image_set_filter(source.image(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
        pixman_image_set_repeat(source.image(), PIXMAN_REPEAT_PAD);
        pixman_image_composite32(PIXMAN_OP_SRC, source.image(), nullptr, expected.image(), 0, 0, 0,
                                 0, 0, 0, width, to);
        pixman_image_set_transform(source.image(), nullptr);

        const Bitmap made = std::move(source).resized({width, to});
        ASSERT_EQ(made.size(), expected.size());
        EXPECT_TRUE(std::ranges::equal(made.pixels(), expected.pixels()))
            << width << " x " << from << " to " << to;
    }
}

} // namespace
} // namespace tavi
