/*
 * Walks from screen to screen and checks at each step which screen is on and exactly which sounds
 * began. A shared helper clears the sounds, runs one action and compares, so the tests read as a
 * list of edges. Further tests follow the menu music through deactivations and endings, and the
 * delays that outlive an ending. The rest checks how drawings fit several screen sizes and which
 * objects the asset bundles have in common.
 */
#include "harness/matchers.h"
#include "screens/full.h"
#include "screens/level.h"
#include "screens/menu_principal.h"
#include "screens/rules.h"
#include "screens/stage.h"
#include "shell/bundles.h"
#include "story/end.h"
#include "story/story.h"

namespace tavi {
namespace {

struct Shell : testing::Test, Game {
    /// `action` leads to a screen of this kind and starts just these sounds.
    template <typename Kind>
    void leadsTo(const std::function<void()>& action, const Strings& heard) {
        // Lets a frame pass and drops what was heard so far, so that `heard` is compared with the
        // sounds of `action` alone.
        frames(Frames{1});
        sounds.takeNew();
        action();
        // The expectations stand in one place for many calls, so a failure needs the number of the
        // edge, counted from 1 in each test.
        SCOPED_TRACE("edge " + std::to_string(++edge));
        EXPECT_TRUE(on<Kind>());
        EXPECT_EQ(sounds.takeNew(), heard);
        // The count is the same for every kind of screen, so a change that leaves something behind
        // on the display fails here.
        EXPECT_EQ(display.children().size(), 3);
    }

    // Gives back the tap for later use; `picture` is captured by copy because the parameter is
    // gone by the time the tap runs.
    std::function<void()> button(std::string picture) {
        return [this, picture] { tapOn(picture); };
    }

    // Needs the stage tiles of `world` on display, and ends with the solved stage, whose next
    // button the caller taps.
    void win(int world, int stage) {
        leadsTo<LevelStage>([&] { tapStage(stage); }, {"ambiance.mp3", "timer.mp3"});
        EXPECT_TRUE(sounds.last("menu.mp3").stopped);
        attempt(solution(world, stage));
    }

    int edge = 0;
    const Strings click{"click.mp3"}, clickAndMusic{"click.mp3", "menu.mp3"};
};

TEST_F(Shell, EveryEdgeOfTheScreenGraphHasItsClickAndMusic) {
    const auto back = button("menu/boutonBack.png"), next = button("stage/next.png"),
               menu = button("stage/goToMenu.png");
    // The walk enters worlds 2, 5 and 6, so they are opened before it starts.
    unlockAll();
    skipStory();
    EXPECT_EQ(sounds.last("menu.mp3").options.loops, 999);

    leadsTo<Rules>([&] { tapRules(); }, {});
    leadsTo<MenuPrincipal>(button("rules/menuRules.png"), click);
    leadsTo<Credits>([&] { tapCredits(); }, {});
    leadsTo<MenuPrincipal>(back, {});
    leadsTo<Credits>([&] { tapCredits(); }, {});
    leadsTo<MenuPrincipal>([&] { tap({10, 10}); }, {});
    leadsTo<Level>([&] { tapPlay(); }, click);
    leadsTo<MenuPrincipal>(back, click);
    leadsTo<Level>([&] { tapPlay(); }, click);
    leadsTo<Stage>([&] { tapWorld(2); }, click);
    leadsTo<Level>(back, click);

    // Where next leads depends on the stage won: after 5.8 to the stage tiles, after 5.9, the last
    // of its world, to world select, and after 6.9 to the closing screen. That last step is
    // silent, and the music returns on leaving it.
    tapWorld(5);
    win(5, 8);
    leadsTo<Stage>(next, clickAndMusic);
    win(5, 9);
    leadsTo<Level>(next, clickAndMusic);
    tapWorld(6);
    win(6, 9);
    leadsTo<Full>(next, {});
    leadsTo<MenuPrincipal>(menu, clickAndMusic);

    for (const std::string arrows : {"", "UUDU"}) {
        leadsTo<Level>([&] { tapPlay(); }, click);
        tapWorld(2);
        tapStage(1);
        attempt(arrows);
        leadsTo<MenuPrincipal>(menu, clickAndMusic);
    }
}

TEST_F(Shell, AfterADeactivationTheMenusAreSilentUntilAStageWasPlayed) {
    skipStory();
    shell->handleDeactivate();
    EXPECT_TRUE(sounds.last("menu.mp3").stopped);
    leadsTo<Level>([&] { tapPlay(); }, click);
    leadsTo<Stage>([&] { tapWorld(1); }, click);
    tapStage(1);
    // A deactivation during the stage does not hold the music back: it still returns with the next
    // button.
    shell->handleDeactivate();
    attempt("UUU");
    leadsTo<Stage>(button("stage/next.png"), clickAndMusic);
}

TEST_F(Shell, AnEndingStopsTheMusicButLeavesItsMark) {
    skipStory();
    shell->goToEnd();
    EXPECT_TRUE(sounds.last("menu.mp3").stopped);
    // The main menu stays silent because its music had already begun before the ending. In the
    // test below the ending comes first, and the same tap starts it.
    leadsTo<MenuPrincipal>([&] { tap({160, 100}); }, {});
    leadsTo<Level>([&] { tapPlay(); }, click);
    leadsTo<Stage>([&] { tapWorld(1); }, click);
    tapStage(1);
    attempt("UUU");
    leadsTo<Stage>(button("stage/next.png"), clickAndMusic);
}

TEST_F(Shell, AnEndingLeavesTheShellsOtherDelaysRunning) {
    // On the splash, the story still follows, and silences what the ending's skip started.
    wait(1000ms);
    shell->goToEnd();
    leadsTo<MenuPrincipal>([&] { tap({160, 100}); }, {"menu.mp3"});
    wait(1000ms);
    EXPECT_TRUE(on<Story>());
    EXPECT_TRUE(sounds.last("menu.mp3").stopped);
    leadsTo<MenuPrincipal>([&] { tap({160, 100}); }, {});

    // On the story, its timeout still brings the main menu 34 s after the story began.
    restart();
    wait(7000ms);
    shell->goToEnd();
    // 7000 + 28900 = 35900 ms after the restart the ending is still on; 200 ms later the story's
    // timeout, due at about 36 s, has replaced it.
    wait(28900ms);
    EXPECT_TRUE(on<End>());
    wait(200ms);
    EXPECT_TRUE(on<MenuPrincipal>());
}

TEST(StartUp, FitsTheCanvasAndStretchesTheBackground) {
    // The scale is the smaller ratio to 320 x 480: for 480 x 800 that is 1.5 rather than 1.67, so
    // the second drawing is 162 * 1.5 = 243 wide.
    for (const auto& [screen, scale] :
         {std::pair{Size{320, 480}, 1.0}, {{480, 800}, 1.5}, {{768, 1024}, 2.1333}}) {
        const Game game(screen);
        const auto drawings = game.display.scene().drawings;
        EXPECT_NEAR(drawings.at(0).bounds().width, screen.width, 0.01);
        EXPECT_NEAR(drawings.at(0).bounds().height, screen.height, 0.01);
        EXPECT_NEAR(drawings.at(1).bounds().width, 162 * scale, 0.01);
    }
}

TEST(Bundles, HoldTheirKeysAndShareTheirObjects) {
    const Rig rig;
    const auto bundles = makeBundles(rig.context);
    std::vector<std::size_t> sizes;
    for (const auto& [name, bundle] : bundles)
        sizes.push_back(bundle.size());
    // One size per bundle, in the order the bundles are iterated.
    EXPECT_THAT(sizes, ElementsAre(68, 71, 65, 67, 82, 82, 75, 75, 89, 89, 83, 83, 87, 87));

    const struct {
        const char *key, *one, *other;
        bool shared;
    } pictures[] = {
        {"pad", "assets1s1", "assets6s9", true},
        {"barriereH2", "assets1s7", "assets1s9", true},
        {"pictoTavi", "assets1s8", "assets2s3", true},
        {"pictoTavi", "assets2s3", "assets3s1", false},
        {"carre16", "assets4s1", "assets6s9", true},
        {"barrierePingouin", "assets4s1", "assets5s1", false},
    };
    // Addresses are compared, so two equal copies of a picture would not count as shared.
    for (const auto& [key, one, other, shared] : pictures)
        EXPECT_EQ(&bundles.at(one).picture(key) == &bundles.at(other).picture(key), shared) << key;

    // Within one world, bundles can share one loader and differ in another, and the same key can
    // name a different path.
    const AssetBundle &early = bundles.at("assets2s3"), &last = bundles.at("assets2s9");
    EXPECT_EQ(&early.loader("myLoaderLoose"), &last.loader("myLoaderLoose"));
    EXPECT_NE(&early.loader("myLoaderWin"), &last.loader("myLoaderWin"));
    EXPECT_EQ(early.path("urlMonkey"), "assets/2/sheepWin");
    EXPECT_EQ(last.path("urlMonkey"), "assets/anim/anim2-3");
}

} // namespace
} // namespace tavi
