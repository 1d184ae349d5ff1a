#include "harness/matchers.h"

#include <algorithm>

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

} // namespace
} // namespace tavi
