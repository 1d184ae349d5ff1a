/*
 * Paints whole scenes and single fields, and compares the canvas with one made another way: by a
 * new painter, by SDL_image, or by the same field in a wider box. Game plays through real screens
 * while its clock hook looks at the frames, and Rig shows one field alone, whose extent inked()
 * measures.
 */
#include "harness/matchers.h"
#include "platform/embedded.h"
#include "platform/handles.h"

#include <SDL_image.h>

#include <algorithm>

namespace tavi {
namespace {

TEST(Painter, RepaintingWhatChangedLeavesNoTrace) {
    // An odd scale, on which edges fall between pixels.
    Game game({353, 571});
    int frame = 0;
    game.turnClock = [&] {
        game.clock.advance();
        if (++frame % 7 != 0)
            return;
        const auto patched = game.paint().pixels();
        // Every seventh frame is painted and, as 91 is 7 times 13, every thirteenth of those is
        // compared. The frames skipped between paints let several changes gather for one repaint.
        if (frame % 91 == 0) {
            Painter fresh(game.display.size);
            fresh.paint(game.display.scene());
            EXPECT_TRUE(std::ranges::equal(patched, fresh.canvas().pixels())) << "frame " << frame;
        }
    };
    game.wait(39s);
    game.tapPlay();
    game.tapWorld(1);
    game.tapStage(1);
    game.attempt("UUU");
    game.wait(3s);
}

TEST(Painter, AStillScreenIsNeitherDrawnNorWoken) {
    Game game;
    game.skipStory();
    game.tapPlay();
    game.wait(5s);
    Painter painter(game.display.size);
    EXPECT_EQ(painter.paint(game.display.scene()), (Rect{0, 0, 640, 960}));
    EXPECT_TRUE(painter.paint(game.display.scene()).empty());
    EXPECT_FALSE(game.clock.untilNextWork());
}

TEST(Painter, DecodesEveryKindOfPictureAsSdlDoesItself) {
    for (const char* name : {"shell/back.jpg", "story/fond.png", "story/lueur7.png", "stage/up.png",
                             "menu/taviWarm1.png"}) {
        const Surface loaded(IMG_Load_RW(openBytes(embeddedFile(name)), SDL_TRUE));
        // SDL_image gives each file in a format of its own, so both sides are brought to 32 bits a
        // pixel before they are compared.
        const Surface plain(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_BGRA32, 0));
        const Bitmap expected(*plain);
        const Bitmap decoded =
            Bitmap::decode(embeddedFile(name), inPixels(*EmbeddedMedia().pictureSize(name)), true);
        EXPECT_TRUE(std::ranges::equal(decoded.pixels(), expected.pixels())) << name;
    }
}

/// The box around the pixels that are not black.
Rect inked(const Bitmap& canvas) {
    Rect box;
    int index = 0;
    for (const std::uint32_t pixel : canvas.pixels()) {
        // The quotient is the row and the remainder the column: on a canvas 640 wide, index 650 is
        // y 1, x 10.
        const auto [y, x] = std::div(index++, canvas.size().width);
        if ((pixel & 0xFFFFFF) != 0)
            box = unite(box, {1.0 * x, 1.0 * y, 1, 1});
    }
    return box;
}

TEST(Painter, ALineTooWideForItsBoxShrinksAndIsNotCut) {
    Rig rig;
    TextField field;
    field.text = "haar favoriete televiseprogramma";
    field.format.size = 30;
    rig.display.add(field);
    field.box.width = 640;
    const Rect natural = inked(rig.paint());
    field.box.width = 300;
    const Rect shrunk = inked(rig.paint());

    EXPECT_GT(natural.width, 400);
    EXPECT_NEAR(natural.centre().x, 320, 2);
    EXPECT_NEAR(shrunk.width, 290, 10);
    // Were only the width squeezed, this ratio would fall with it.
    EXPECT_NEAR(shrunk.width / shrunk.height, natural.width / natural.height, 1.5);
}

} // namespace
} // namespace tavi
