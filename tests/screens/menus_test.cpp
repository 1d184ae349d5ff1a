/*
 * Drives the menus, the closing screen and the tutorial with taps and timed waits, then compares
 * pictures, places, links and sounds with fixed values. The fixtures build on each other: one
 * skips the story to reach the main menu, the next goes on from there into the tutorial. Taking
 * the new sounds empties their list, so a check on it covers just what was heard since the last
 * taking.
 */
#include "harness/matchers.h"
#include "screens/credits.h"
#include "screens/links.h"
#include "screens/menu_principal.h"

namespace tavi {
namespace {

// Places are in canvas units, here half the screen's pixels: the credits background fills 320 x
// 600 on a screen of 640 x 1200.
struct Menu : testing::Test, Game {
    Menu() : Game({640, 1200}, "de") { skipStory(); }
};

TEST_F(Menu, FadesInFromTheLogoDown) {
    frames(Frames{29 + 3});
    EXPECT_THAT(stack(*this), ElementsAre("menu/logo.png"));
    EXPECT_EQ(find("menu/logo.png").alpha, 0.3);
    wait(800ms);
    EXPECT_EQ(find("menu/boutonCredit.png").alpha, 0.3);
    expectLayout(*this, {{"menu/logo.png", {91, 30, 138, 100}},
                         {"menu/boutonCredit.png", {146.5, 553, 27, 27}}});
}

TEST_F(Menu, LinksOpenWithoutLeavingTheirScreen) {
    sounds.takeNew();
    tapApp();
    EXPECT_TRUE(on<MenuPrincipal>());
    tapCredits();
    expectLayout(*this, {{"credits/fond.png", {0, 0, 320, 600}},
                         {"credits/logo.png", {60.5, 233, 199, 134}},
                         {"menu/boutonBack.png", {147, 553, 26, 27}}});
    tapOn("credits/logo.png");
    EXPECT_TRUE(on<Credits>());
    EXPECT_THAT(links, ElementsAre(storePage, studioSite));
    // Taken last, so the silence covers the store link, the way to the credits and the studio link
    // alike.
    EXPECT_THAT(sounds.takeNew(), IsEmpty());
}

TEST(ClosingScreen, InvitesToTheFullEdition) {
    Game game({640, 1200}, "nl");
    game.openStage(6, 9);
    game.attempt(solution(6, 9));
    game.tapOn("stage/next.png");
    // The text starts right where the picture above it ends: 86 + 232 = 318.
    EXPECT_EQ(game.find("Neem de volledige versie\nals je durft!").box.y, 318);
    expectLayout(game, {{"full/congrats.png", {30.5, 40, 259, 26}},
                        {"full/tavi.png", {45, 86, 230, 232}},
                        {"full/go.png", {164.5, 541, 53, 25}}});
    game.tapOn("full/go.png");
    EXPECT_THAT(game.links, ElementsAre(storePage));
}

struct Tutorial : Menu {
    Tutorial() {
        wait(5s);
        tapRules();
        sounds.takeNew();
    }
};

TEST_F(Tutorial, RevealsThePathArrowByArrow) {
    EXPECT_THAT(stack(*this),
                testing::UnorderedElementsAre("rules/commandRules.png", "rules/menuRules.png",
                                              "rules/menuNext.png", "rules/rules1.png"));
    wait(1400ms);
    EXPECT_TRUE(shows("1 : Suchen"));
    // Either arrow may come first; the sum asks just that one of the two is there.
    EXPECT_EQ(count("rules/up1.png") + count("rules/right1.png"), 1);
    wait(800ms);
    expectLayout(*this,
                 {{"rules/up1.png", {69, 135, 15, 20}}, {"rules/right1.png", {154, 110, 20, 15}}});
    EXPECT_EQ(sounds.takeNew(), Strings(3, "bip.mp3"));
    EXPECT_TRUE(sounds.plays.end()[-2].stopped) << "each bip cuts the one before";
}

TEST_F(Tutorial, ATurnedPageLeavesNothingPending) {
    wait(700ms);
    tapOn("rules/menuNext.png");
    wait(1000ms);
    // Nothing was taken at the page turn, so this counts the bips of both pages, and a leftover
    // from the first would show as a third.
    EXPECT_EQ(sounds.takeNew(), Strings(2, "bip.mp3"));
    EXPECT_TRUE(shows("2 : Reproduzieren"));

    std::vector<double> blink;
    for (int frame = 0; frame < 9; ++frame) {
        frames(Frames{1});
        // A picture that is not on display counts as 0, so the row may end with it transparent or
        // gone.
        blink.push_back(shows("rules/tap.png") ? find("rules/tap.png").alpha : 0);
    }
    EXPECT_THAT(blink, ElementsAre(0.25, 0.5, 0.75, 1, 0.75, 0.5, 0.25, 0, 0));
}

TEST_F(Tutorial, TheWalkStartsOverOnEveryVisit) {
    tapOn("rules/menuNext.png");
    tapOn("rules/menuNext.png");
    EXPECT_FALSE(shows("rules/menuNext.png"));
    frames(Frames{35});
    expectLayout(*this, {{"rules/tavi3.png", {58, 127, 40, 34}}});
    tapOn("rules/menuBack.png");
    tapOn("rules/menuNext.png");
    wait(5s);
    expectLayout(*this, {{"rules/tavi3.png", {172, 97, 40, 34}}});
}

TEST_F(Tutorial, RunsOnUnseenUnderTheMainMenuAndIsThenFreed) {
    tapOn("rules/menuRules.png");
    wait(1950ms);
    // The tutorial just left still lives beside the main menu and keeps bipping; 1950 + 500 = 2450
    // ms after the tap it has been let go.
    EXPECT_EQ(shell->screens().liveCount(), 2);
    wait(500ms);
    EXPECT_THAT(sounds.takeNew(), ElementsAre("click.mp3", "bip.mp3", "bip.mp3", "bip.mp3"));
    EXPECT_EQ(shell->screens().liveCount(), 1);
}

} // namespace
} // namespace tavi
