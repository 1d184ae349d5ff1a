/*
 * Drives whole stages through a Game and checks the phases around a walk: intro, countdown,
 * command entry and the win or loss at the end. A test opens a stage, moves the clock or waits for
 * a phase, taps, then compares the layout, sounds, log and database rows. Where a result's write
 * matters, the access flags are cleared first, so a row found open afterwards was opened by that
 * result. With 60 frames a second, a phase change is pinned down by looking one frame before it
 * and again on it.
 */
#include "harness/matchers.h"

namespace tavi {
namespace {

/// Where the clip on the stage has its origin, in pixels.
Point clipOrigin(const Game& game) {
    // Casting to a reference throws when the current screen is not a stage, so a wrong screen
    // fails the test instead of giving a false origin.
    const auto& stage = dynamic_cast<const LevelStage&>(game.shell->screens().current());
    // The loader must be the timer's first child for the cast to succeed.
    const auto& loader = dynamic_cast<const ClipLoader&>(*stage.timer.children().front());
    // The position can be read as pixels only while the loader is not scaled.
    EXPECT_EQ(loader.scale, (Point{1, 1}));
    return {loader.x, loader.y};
}

TEST(Memorise, CountsDownOverTheTickingAndThenHidesTheBoard) {
    for (const auto& [world, seconds] : {std::pair{1, 5}, {2, 5}, {3, 3}, {4, 5}, {5, 5}, {6, 3}}) {
        Game game;
        // Stage 2 goes straight into the countdown, so the frames below count from its first
        // second.
        game.openStage(world, 2);
        for (int left = seconds; left > 0; --left) {
            EXPECT_FALSE(game.sounds.last("timer.mp3").stopped);
            // A tap on start during the countdown must not shorten it.
            game.tapStart();
            // The number still stands in frame 59 of its second. Frame 60 brings the next number
            // or, after 1, command entry; world 1 gets there after 5 * 60 = 300 frames.
            game.frames(Frames{59});
            expectLayout(game, {{std::to_string(left), {23, 375, 113, 37.5}}});
            game.frames(Frames{1});
        }
        EXPECT_EQ(game.phase(), StagePhase::CommandEntry) << world;
        EXPECT_TRUE(game.sounds.last("timer.mp3").stopped);
        // The ticking is set to repeat far longer than the countdown, so it has to be stopped, as
        // the line above checks.
        EXPECT_EQ(game.sounds.last("timer.mp3").options.loops, 999);
        EXPECT_FALSE(game.sounds.last("ambiance.mp3").stopped);
        EXPECT_EQ(game.sounds.last("ambiance.mp3").options.volume, 0.5);
    }
}

TEST(Memorise, ShowsTheBoardAndTheHintInTheDevicesLanguage) {
    // The entry for Spanish expects the French sentence.
    for (const auto& [lang, hint] : {std::pair{"en", "Remember the path\nto the monkey"},
                                     {"de", "Behalten Sie den Weg\nbis zur Affe zurück"},
                                     {"nl", "Vergeet niet de manier\nom de aap"},
                                     {"es", "Retenez le chemin\njusqu'au singe"}}) {
        Game game({768, 1024}, lang);
        game.openStage(1, 4);
        EXPECT_TRUE(game.shows(hint)) << lang;
        // The boxes fit within 320 by 480 although the device is 768 by 1024: they are layout
        // units, not device pixels.
        expectLayout(game, {{"world1/_1_1.png", {23, 10, 276, 276}},
                            {"world1/taviChrono.png", {185, 340, 114, 124}},
                            {"stage/fondChrono.png", {23, 350, 113, 113}},
                            {"world1/pictoTavi.png", {168, 155, 51, 44}},
                            {"world1/cata.png", {100, 88, 51, 51}},
                            {"world1/barrieres.png", {100, 88, 51, 51}},
                            {"world1/grandArbre.png", {228, 147, 70, 70}}});
    }
}

TEST(CommandEntry, FillsItsSquaresUpToTheLimitAndResets) {
    Game game;
    game.openStage(4, 3);
    game.waitFor(StagePhase::CommandEntry);
    // Drops the sounds made so far, so that the next call returns those of the arrows alone.
    game.sounds.takeNew();
    // Seventeen arrows for sixteen squares. The last U finds no room: it makes no sound and adds
    // no second up arrow.
    game.tapArrows("UDDDDDDDLDDDDDDRU");
    EXPECT_EQ(game.sounds.takeNew(), Strings(16, "bip.mp3"));
    EXPECT_EQ(game.count("stage/carre.png"), 16);
    EXPECT_EQ(game.count("stage/up.png"), 1);
    // Squares stand eight to a row and 32 apart. The ninth arrow, L, opens the second row at x =
    // 37, and the sixteenth, R, ends it at 37 + 7 * 32 = 261.
    expectLayout(game, {{"stage/up.png", {39, 25, 15, 20}},
                        {"stage/left.png", {37, 62, 20, 15}},
                        {"stage/right.png", {261, 62, 20, 15}},
                        {"stage/carre.png", {257, 55, 29, 30}},
                        {"stage/up2.png", {148, 349, 27, 33}},
                        {"stage/right2ok.png", {110, 318, 33, 27}},
                        {"world4/reproduce4.png", {25, 100, 267, 69}},
                        {"Stage 4.3", {105, 100, 120, 100}}});

    game.tapOn("stage/reset.png");
    game.tapArrows("D");
    EXPECT_THAT(game.sounds.takeNew(), ElementsAre("click.mp3", "bip.mp3"));
    // After a reset the next arrow goes into the first square again, where the U stood before.
    EXPECT_EQ(game.find("stage/down.png").box, (Rect{39, 25, 15, 20}));
    EXPECT_EQ(game.count("stage/down.png"), 1);
    game.tapStart();
    // The log names one move, so nothing of the sixteen cleared arrows is played.
    EXPECT_EQ(game.log.back(), "Tableau : bas");
}

TEST(CommandEntry, HasOneRowOnTheSmallBoard) {
    Game game;
    game.openStage(3, 1);
    game.waitFor(StagePhase::CommandEntry);
    // Nine arrows for the eight squares of a small grid; the ninth is dropped.
    game.tapArrows("UUUUUUUUU");
    EXPECT_EQ(game.count("stage/carre.png"), 8);
    EXPECT_EQ(game.count("stage/up.png"), 8);
    expectLayout(
        game, {{"world3/reproduce3.png", {25, 80, 267, 69}}, {"Stage 3.1", {105, 80, 100, 100}}});
}

TEST(Intro, OpensTheFirstStageOnceAndTakesItsAmbianceWithIt) {
    Game game;
    game.openStage(1, 1);
    EXPECT_EQ(clipOrigin(game), (Point{157, 136}));
    // The intro lasts 120 frames, two seconds, and is still on in the last frame before that.
    game.frames(Frames{119});
    EXPECT_EQ(game.phase(), StagePhase::Intro);
    game.frames(Frames{1});
    EXPECT_EQ(game.phase(), StagePhase::Memorise);

    game.attempt("");
    game.tapOn("stage/reStart.png");
    // The pause after a restart is six frames, exactly 100 ms. What follows is the countdown,
    // without the intro.
    game.wait(100ms);
    EXPECT_EQ(game.phase(), StagePhase::Memorise);
    // One start of the ambiance is counted over the intro, the lost attempt and the restarted
    // countdown.
    EXPECT_EQ(game.sounds.count("ambiance.mp3"), 1);
    game.attempt("UUU");
    game.restart(); // which waits for the write
    EXPECT_TRUE(game.logged("OK"));
}

TEST(Results, ALossWritesNothingAndRestartsAfterAPause) {
    Game game;
    game.openStage(1, 5);
    // With every stage closed beforehand, a row opened by the loss would show in the query below.
    game.sql("UPDATE level SET access = 0");
    game.attempt("");
    EXPECT_EQ(game.sql("SELECT id_lev FROM level WHERE access"), "");
    EXPECT_TRUE(game.sounds.last("ambiance.mp3").stopped);
    EXPECT_EQ(clipOrigin(game), (Point{224, 181}));
    expectLayout(game, {{"stage/youLose.png", {83, 225, 154, 30}},
                        {"stage/commandRestart.png", {88.5, 345, 143, 85}},
                        {"stage/reStart.png", {164.5, 391, 53, 25}},
                        {"stage/goToMenu.png", {101.5, 391, 53, 25}}});

    game.sounds.takeNew();
    game.tapOn("stage/reStart.png");
    EXPECT_TRUE(game.sounds.last("loose.mp3").stopped);
    // The screen stays empty for five frames, and on the sixth the countdown begins again from 5
    // with both of its sounds.
    game.frames(Frames{5});
    EXPECT_THAT(stack(game), IsEmpty());
    game.frames(Frames{1});
    EXPECT_THAT(game.sounds.takeNew(), ElementsAre("ambiance.mp3", "timer.mp3"));
    EXPECT_TRUE(game.shows("5"));
}

TEST(Results, AWinIsCelebratedAndWritesItsOneRow) {
    const struct {
        int world, stage;
        std::string rows;
        Point clip;
        bool banner;
    } cases[] = {{1, 6, "1.07", {224, 181}, true}, {6, 9, "7", {157, 236}, false}};
    for (const auto& each : cases) {
        Game game;
        game.openStage(each.world, each.stage);
        game.sql("UPDATE level SET access = 0; UPDATE niveaux SET access = 0");
        game.attempt(solution(each.world, each.stage));
        // Both tables are read together, so an extra row in either would spoil the match. The
        // query is repeated because the write may still be under way when the attempt ends.
        EXPECT_EQ(game.sqlUntil("SELECT id_lev FROM level WHERE access OR won;"
                                "SELECT id_niv FROM niveaux WHERE access OR won",
                                each.rows),
                  each.rows);
        EXPECT_EQ(clipOrigin(game), each.clip);
        EXPECT_EQ(game.shows("stage/perfect.png"), each.banner);
        EXPECT_EQ(game.sounds.takeNew().back(), "win.mp3");
        EXPECT_TRUE(game.sounds.last("ambiance.mp3").stopped);
    }
}

TEST(Results, AWinIsThePlayersOnceTheAnimalIsFree) {
    // A quit at either end of the half second between the verdict and the win screen.
    for (const auto pause : {0ms, 480ms}) {
        Game game;
        game.openStage(1, 1);
        game.sql("UPDATE level SET access = 0");
        game.waitFor(StagePhase::CommandEntry);
        game.tapArrows("UUU");
        game.tapStart();
        // Single frames are stepped so that the loop stops on the very frame of the verdict and
        // the pauses count from there. The limit keeps a missing verdict from looping for ever.
        for (const Frames limit = game.clock.now() + 10s; !game.logged("You Win");) {
            ASSERT_LT(game.clock.now(), limit) << "no verdict";
            game.frames(Frames{1});
        }
        game.wait(pause);
        ASSERT_EQ(game.phase(), StagePhase::Playback) << pause;
        ASSERT_FALSE(game.shows("stage/perfect.png"));
        // Where the onward button is about to come, a tap does nothing yet.
        game.tap({191, 403});
        EXPECT_EQ(game.phase(), StagePhase::Playback);

        EXPECT_TRUE(game.shell->handleQuit());
        // The win screen was not reached, yet stage 2 is open once the quit has returned: the win
        // is stored without waiting for the celebration.
        EXPECT_EQ(game.sql("SELECT id_lev FROM level WHERE access"), "1.02") << pause;
    }
}

} // namespace
} // namespace tavi
