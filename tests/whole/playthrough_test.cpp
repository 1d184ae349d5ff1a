/*
 * Plays the whole game from the first start, world by world, with the known solutions, and checks
 * at each step that exactly the stages earned so far are open. It ends at the closing screen and
 * with the progress in the database.
 */
#include "harness/matchers.h"
#include "screens/full.h"
#include "screens/level.h"
#include "screens/stage.h"

namespace tavi {
namespace {

/// Lets the result's clip play, and draws it.
void watchResult(Game& game) {
    game.wait(500ms);
    EXPECT_THAT(stack(game), Contains(testing::StartsWith("parts/")));
    game.paint();
}

void playWorld(Game& game, int world) {
    // Tries the next world first, which must still be shut: 2 gives 3. The last wraps round to
    // world 1, which is open, so that one has to be left again.
    game.tapWorld(world % worldCount + 1);
    if (world < worldCount)
        ASSERT_TRUE(game.on<Level>()) << "the next world is open too early";
    else
        game.tapOn("menu/boutonBack.png");
    game.tapWorld(world);
    for (int stage = 1; stage <= stagesPerWorld; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(world) + "." + std::to_string(stage));
        ASSERT_TRUE(game.on<Stage>());
        EXPECT_EQ(game.count("menu/stages" + std::to_string(world) + ".png"), stage);
        game.tapStage(stage);
        game.paint();
        if (stage == 1) {
            // An empty program loses, which shows the other result and the way back.
            game.attempt("");
            watchResult(game);
            game.tapOn("stage/reStart.png");
        }
        game.attempt(solution(world, stage));
        ASSERT_EQ(game.phase(), StagePhase::Won);
        watchResult(game);
        game.tapOn("stage/next.png");
    }
}

TEST(Playthrough, FromTheFirstStartToTheClosingScreen) {
    Game game({320, 480});
    game.wait(37s);
    game.tapPlay();
    for (int world = 1; world <= worldCount; ++world) {
        // From here on, the worlds already won must come from storage.
        if (world == 4) {
            game.restart();
            game.skipStory();
            game.tapPlay();
        }
        // A failed assertion leaves only playWorld; this ends the test as well.
        ASSERT_NO_FATAL_FAILURE(playWorld(game, world));
    }
    EXPECT_TRUE(game.on<Full>());
    EXPECT_EQ(
        game.sqlUntil("SELECT sum(access) FROM level; SELECT sum(access) FROM niveaux", "54 7"),
        "54 7");
}

} // namespace
} // namespace tavi
