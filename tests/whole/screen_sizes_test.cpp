// However small or oddly shaped the screen, the game runs, is drawn, and its frames can be shrunk
// to thumbnails as the picture tools do.

#include "harness/matchers.h"
#include "screens/menu_principal.h"

#include <algorithm>

namespace tavi {
namespace {

/// A copy that fits a square of 320 pixels, its shorter side in proportion and rounded down.
Bitmap thumbnail(const Bitmap& frame) {
    const auto [width, height] = frame.size();
    const int longer = std::max(width, height);
    Bitmap copy(frame.size());
    copy.paste(frame, 0, 0);
    return std::move(copy).resized({width * 320 / longer, height * 320 / longer});
}

TEST(ScreenSizes, TheGameRunsOnTheFlattestAndNarrowestScreens) {
    // 321 x 1, 1 x 321 and 641 x 2 are the smallest whose thumbnail is less than a pixel across.
    for (const Size screen :
         {Size{1, 1}, {321, 1}, {1, 321}, {641, 2}, {4000, 1}, {1, 4000}, {2, 3}}) {
        SCOPED_TRACE(testing::Message() << screen.width << " x " << screen.height);
        Game game(screen);
        int frame = 0;
        game.turnClock = [&] {
            game.clock.advance();
            if (++frame % 15 == 0) {
                const auto [width, height] = thumbnail(game.paint()).size();
                EXPECT_EQ(std::max(width, height), 320);
            }
        };
        game.openStage(1, 1);
        game.attempt("UUU");
        EXPECT_EQ(game.phase(), StagePhase::Won);
        game.tapOn("stage/goToMenu.png");
        game.shell->goToEnd();
        game.wait(41s);
        EXPECT_TRUE(game.on<MenuPrincipal>());
        EXPECT_EQ(game.paint().size(), inPixels(screen));
    }
}

} // namespace
} // namespace tavi
