/*
 * Checks how items nested on the display are placed, stacked and tapped. The fixture gives two
 * sprites, a container and a list in which tap handlers leave their names, so that one comparison
 * covers both who was called and in what order. Items are sized with square() before they are
 * pressed or measured.
 */
#include "harness/matchers.h"

namespace tavi {
namespace {

struct Tree : testing::Test {
    void square(Item& item, const Rect& box) {
        item.moveTo({box.x, box.y});
        item.setSize({box.width, box.height});
    }

    Rig rig{{320, 480}};
    Sprite lower{rig.media, "stage/carre.png"}, upper{rig.media, "stage/up.png"};
    Container group;
    Strings taps;
};

TEST_F(Tree, APictureIsInOnePlaceAndIsStretchedByItsWrapper) {
    Picture picture(rig.media, "stage/pad.png");
    Container first, second;
    rig.display.add({first, second});
    first.add(picture);
    // Adding the picture to a second container takes it out of the first, whose bounds must then
    // be empty.
    second.add(picture);
    square(first, {0, 0, 50, 50});
    square(second, {175, 382, 27, 33});
    // Half a turn about the corner at (175, 382) puts the box to the left and above: 175 - 27 =
    // 148 and 382 - 33 = 349.
    second.rotation = 180;

    EXPECT_TRUE(first.bounds().empty());
    EXPECT_THAT(stack(rig), ElementsAre("stage/pad.png"));
    expectLayout(rig, {{"stage/pad.png", {148, 349, 27, 33}}});

    second.rotation = 0;
    // Mirrored across the same corner, the box moves in x alone.
    second.scale.x *= -1;
    expectLayout(rig, {{"stage/pad.png", {148, 382, 27, 33}}});
}

TEST_F(Tree, ATapGoesToTheTopmostShownItemAndUpToItsContainers) {
    square(lower, {0, 0, 100, 100});
    square(upper, {50, 0, 100, 100});
    group.add(upper);
    rig.display.add({lower, group});
    lower.onTap([&] { taps.push_back("lower"); });
    group.onTap([&] { taps.push_back("group"); });
    // The second handler replaces the first, so a tap notes "upper" once.
    for (int twice = 0; twice < 2; ++twice)
        upper.onTap([&] { taps.push_back("upper"); });

    // A fully transparent item still takes taps; an invisible one lets them through. The last tap,
    // at x = 125, lies beyond the lower square and reaches nobody.
    upper.alpha = 0;
    rig.tap({75, 50});
    upper.visible = false;
    rig.tap({75, 50});
    rig.tap({125, 50});
    EXPECT_THAT(taps, ElementsAre("upper", "group", "lower"));
}

TEST_F(Tree, OnlyAPressAndReleaseOnOneButtonIsATap) {
    square(lower, {0, 0, 100, 100});
    square(upper, {100, 0, 100, 100});
    rig.display.add({lower, upper});
    lower.onTap([&] { taps.push_back("lower"); });
    upper.onTap([&] { taps.push_back("upper"); });

    rig.display.press({50, 50});
    rig.display.release({150, 50});
    // Releasing elsewhere has used up the press, so coming back to the first button is no tap.
    rig.display.release({50, 50});
    EXPECT_THAT(taps, IsEmpty());

    rig.display.press({10, 10});
    rig.display.release({90, 90});
    rig.display.release({90, 90});
    EXPECT_THAT(taps, ElementsAre("lower"));

    taps.clear();
    // The second argument tells the pointers apart, so each release is matched with its own press.
    rig.display.press({50, 50}, 1);
    rig.display.press({150, 50}, 2);
    rig.display.release({50, 50}, 1);
    rig.display.release({150, 50}, 2);
    EXPECT_THAT(taps, ElementsAre("lower", "upper")) << "two thumbs at once";
}

} // namespace
} // namespace tavi
