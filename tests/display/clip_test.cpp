/*
 * Feeds small JSON clips to a ClipLoader on a test display and checks what is drawn, which frame
 * is current and whether the notice is called. A test writes clip.json to a temporary folder,
 * loads it by name and moves the rig's clock. Refused files must leave the loader with no frames.
 */
#include "harness/matchers.h"

#include <fstream>

namespace tavi {
namespace {

struct Clips : testing::Test {
    Clips() {
        rig.context.applicationDirectory = folder.path();
        rig.display.add(loader);
    }

    void write(std::string_view json) const { std::ofstream(folder.path() / "clip.json") << json; }

    TemporaryFolder folder;
    // Members are built in this order and destroyed in reverse, so the loader is gone before the
    // rig whose context and display it uses.
    Rig rig{{320, 480}};
    ClipLoader loader{rig.context};
    int notices = 0;
};

TEST_F(Clips, FiguresFollowTheirKeysAndTheirParents) {
    write(R"({"rate": 30, "frames": 9, "figures": [
        {"at": [100, 100], "x": [[1, 0], [5, 40, "in"]], "figures": [
            {"picture": "stage/up.png", "size": [10, 20], "pivot": [0, 20], "first": 3, "last": 8,
             "angle": [[3, 0], [5, 90]], "opacity": [[1, 1], [3, 0.5, "hold"]], "cycle": 6}]}]})");
    loader.load("clip", [&] { ++notices; });
    // The clock makes 60 ticks a second and the clip 30 frames, so frame n begins at tick 2n - 1:
    // frame 3 at tick 5. Time moves by the difference, so the targets must rise.
    const auto goTo = [&](int frame) { rig.frames(Frames{2 * frame - 1} - rig.clock.now()); };

    goTo(2);
    EXPECT_EQ(notices, 1);
    EXPECT_THAT(stack(rig), IsEmpty());
    goTo(3);
    // Halfway between its keys the ease-in has covered a quarter of the 40, hence 110.
    expectLayout(rig, {{"stage/up.png", {110, 100, 10, 20}}});
    goTo(5);
    // The quarter turn about the pivot, now at (140, 120), lays the 10 by 20 picture on its side.
    expectLayout(rig, {{"stage/up.png", {140, 120, 20, 10}}});
    EXPECT_EQ(rig.find("stage/up.png").alpha, 0.5);
    goTo(8);
    // A cycle of 6 takes frame 8 back to frame 2, before the turn and before the drop in opacity.
    // The parent has no cycle and stays at 140.
    expectLayout(rig, {{"stage/up.png", {140, 100, 10, 20}}});
    EXPECT_EQ(rig.find("stage/up.png").alpha, 1);
    // A clip that does not loop stops at its last frame, 9, one past the figure's last.
    goTo(30);
    EXPECT_EQ(loader.currentFrame(), 9);
    EXPECT_THAT(stack(rig), IsEmpty());
}

TEST_F(Clips, ALoopRunsUntilItIsHeldOrLeavesTheDisplay) {
    write(R"({"rate": 60, "frames": 10, "loop": true})");
    loader.load("clip");
    rig.frames(Frames{25});
    // Tick 1 shows frame 1, so tick 25 is the fifth frame of the third round.
    EXPECT_EQ(loader.currentFrame(), 5);

    loader.playOnce("clip");
    rig.frames(Frames{25});
    EXPECT_EQ(loader.currentFrame(), 10);
    EXPECT_FALSE(rig.clock.untilNextWork());

    loader.load("clip");
    loader.detach();
    rig.frames(Frames{2});
    EXPECT_FALSE(rig.clock.untilNextWork());
}

TEST_F(Clips, AMalformedFileGivesNoClipAndNoNotice) {
    const auto withFigure = [](const std::string& figure) {
        return R"({"rate": 30, "frames": 5, "figures": [)" + figure + "]}";
    };
    // Proper JSON syntax, but 5000 levels deep.
    std::string nested = "{}";
    for (int depth = 0; depth < 5000; ++depth)
        nested = R"({"figures": [)" + nested + "]}";

    loader.load("missing", [&] { ++notices; });
    rig.frames(Frames{2});
    for (const std::string& json : Strings{
             "", "[]", R"({"rate": 30, "fra)", R"({"rate": 61, "frames": 5})",
             R"({"rate": 30, "frames": 0})", R"({"rate": 30, "frames": 1e300})",
             withFigure(R"({"picture": "nothing.png", "size": [1, 1]})"),
             withFigure(R"({"picture": "bip.mp3", "size": [1, 1]})"), withFigure(R"({"x": []})"),
             withFigure(R"({"x": [[5, 0], [1, 0]]})"), withFigure(R"({"cycle": 0})"),
             withFigure(R"({"angel": 5})"), withFigure(nested)}) {
        write(json);
        loader.load("clip", [&] { ++notices; });
        rig.frames(Frames{2});
        // The text is cut because the nested case is some 75,000 characters long.
        EXPECT_EQ(loader.totalFrames(), 0) << json.substr(0, 80);
    }
    EXPECT_EQ(notices, 0);
}

} // namespace
} // namespace tavi
