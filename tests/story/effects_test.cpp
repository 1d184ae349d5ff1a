/*
 * Runs the story's flicker and flash effects on a bare container, one clock frame at a time, and
 * compares the opacity after each frame with exact figures, some of them below zero. Clock,
 * schedule and effects are declared in the order in which each needs the one before.
 */
#include "harness/matchers.h"
#include "story/effects.h"

namespace tavi {
namespace {

struct Flicker : testing::Test {
    std::vector<double> opacities(int frames) {
        std::vector<double> seen;
        for (; frames > 0; --frames) {
            clock.advance();
            seen.push_back(item.alpha);
        }
        return seen;
    }

    Clock clock;
    Container item;
    Schedule schedule{clock};
    Effects effects{schedule, {.fadeinStep = 0.1, .moveRight3Bound = -1000}};
};

TEST_F(Flicker, TheGlowFlickersHardThenSoftlyThenStaysLit) {
    effects.fadeInOut(item);
    effects.fadeInOut(item);
    EXPECT_THAT(opacities(11), ElementsAre(0.6, 0.2, -0.2, 0.4, 0, -0.4, 0.2, -0.2, 0.4, 0, -0.4));
    // These follow the first 11, so the next eight values belong to frames 151 to 158.
    opacities(139);
    EXPECT_THAT(opacities(8), ElementsAre(-0.2, 0.3, 0.1, -0.1, 0.4, 0.2, 0, -0.2));
    EXPECT_EQ(opacities(160).back(), 1);
    EXPECT_FALSE(schedule.pending());
}

TEST_F(Flicker, ThePictureFlickersEverMoreWeaklyAndIsGone) {
    effects.scaleToNull(item);
    EXPECT_THAT(opacities(10), ElementsAre(0.4, -0.2, 0.5, -0.1, 0.6, 0, 0.7, 0.1, -0.5, 0.2));
    opacities(10);
    EXPECT_THAT(opacities(7), ElementsAre(0.2, -0.3, -0.1, 0.1, -0.4, -0.2, 0));
    // That makes 40 frames with work still pending; the 41st is the last and leaves the item at
    // -0.2, not at 0.
    opacities(13);
    EXPECT_TRUE(schedule.pending());
    EXPECT_THAT(opacities(1), ElementsAre(-0.2));
    EXPECT_FALSE(schedule.pending());
}

TEST_F(Flicker, AFlashIsOverInSixFrames) {
    item.alpha = 0;
    effects.startFade2(item);
    EXPECT_THAT(opacities(6), ElementsAre(0.5, 1, 1, 0.5, 0, 0));
    EXPECT_FALSE(schedule.pending());
}

} // namespace
} // namespace tavi
