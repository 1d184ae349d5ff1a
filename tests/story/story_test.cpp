/*
 * Plays the opening story and the ending against a simulated clock, once untouched and once cut
 * short by a tap. The untouched runs go through a list of cues, each checked on the frame before
 * it is due and on the frame itself, and end in the main menu. The skipped runs share one check
 * that nothing of the show lives on after the tap. The ending's tests also look inside its clips,
 * to compare frame numbers and the places of the figures.
 */
#include "harness/matchers.h"
#include "screens/menu_principal.h"
#include "story/end.h"
#include "story/story.h"

#include <utility>

namespace tavi {
namespace {

struct Cue {
    // Counted from the start handed to expectCues, and rounded up to a whole frame.
    std::chrono::milliseconds time;
    std::string appears; ///< Was not on view the frame before.
    // All that began since the cue before, in order; an empty list demands silence for that whole
    // stretch.
    Strings sounds;
};

void expectCues(Game& game, Frames start, const std::vector<Cue>& cues) {
    for (const Cue& cue : cues) {
        SCOPED_TRACE(cue.time.count());
        // Stops one frame short of the cue, so a picture that comes a frame early fails the first
        // check and one that comes a frame late fails the second. The clock only goes forward, so
        // cues must stand in order of time and the first must still lie ahead.
        game.frames(start + std::chrono::ceil<Frames>(cue.time) - game.clock.now() - Frames{1});
        EXPECT_FALSE(game.shows(cue.appears));
        game.frames(Frames{1});
        EXPECT_TRUE(game.shows(cue.appears));
        EXPECT_EQ(game.sounds.takeNew(), cue.sounds);
    }
}

TEST(Story, UntouchedItRunsThroughItsScreensIntoTheMainMenu) {
    Game game;
    expectLayout(game, {{"menu/logoFirst.png", {79, 110.5, 162, 259}}});
    // A tap on the logo neither shortens it nor makes a sound: the story still begins at frame
    // 120, with its own two sounds alone.
    game.tap({160, 240});
    expectCues(game, Frames{120},
               {{0ms, "story/chateau.png", {"history.mp3", "orage.mp3"}},
                {5000ms, "story/tv2.png", {"tv.mp3"}},
                {8000ms, "story/singe3on.png", {}},
                {12700ms, "story/tv2.png", {}},
                {15400ms, "story/chateau5.png", {"foudre.mp3"}},
                {16600ms, "story/fond5.png", {}},
                {19600ms, "story/tvOff7.png", {"taviapparait.mp3"}},
                {23600ms, "story/commande8.png", {"roue.mp3"}}});
    game.frames(Frames{623});
    EXPECT_TRUE(game.on<Story>());
    // She stops at the first stride of 50 pixels past x = 31, and slides 50 units further.
    expectLayout(game, {{"story/tavi8b.png", {92, 30, 108, 146}},
                        {"story/commande8.png", {105, 265, 110, 200}}});
    EXPECT_FALSE(game.shows("story/tavi8.png") || game.shows("story/tavi8c.png"));

    // The 624th frame after the last cue is the one that changes the screen; on the 623rd the
    // story was still there.
    game.frames(Frames{1});
    EXPECT_TRUE(game.on<MenuPrincipal>());
    EXPECT_TRUE(game.sounds.last("taviapparait.mp3").stopped);
    EXPECT_FALSE(game.sounds.last("history.mp3").stopped || game.sounds.last("roue.mp3").stopped);
    EXPECT_EQ(game.sounds.last("roue.mp3").options.loops, 2);
    for (const auto& play : game.sounds.plays)
        EXPECT_EQ(play.options.volume, 0.4) << play.file;
}

TEST(Story, TheLightningFlashesNineTimes) {
    Game game;
    // The logo's 2000 ms and then 15400 ms of story, when the lightning's castle comes on view.
    game.wait(17400ms);
    int flashes = 0;
    // The exchange yields the state of the frame before and stores the present one, so only a
    // change from dark to lit counts: dark, lit, lit, dark, lit makes two flashes, however long
    // each lasts.
    for (bool lit = false; game.shows("story/chateau5.png"); game.frames(Frames{1}))
        flashes += !std::exchange(lit, game.shows("story/eclair5.png")) && lit;
    EXPECT_EQ(flashes, 9);
}

TEST(Story, CaptionsComeAndGoInTheDevicesLanguage) {
    // The language must match as a whole: "en-GB" is not taken for "en" and gets the French words.
    for (const auto& [lang, first, second] :
         {std::tuple{"en", "ON A STORMY NIGHT...", "TAVI ZUPO IS WATCHING\nHER FAVORITE SHOW"},
          {"en-GB", "UN SOIR D'ORAGE...", "TAVI ZUPO REGARDE\nSON ÉMISSION FAVORITE"}}) {
        Game game({640, 960}, lang);
        // With 2000 ms of logo, the checks fall at 2000, 4000, 4200 and 5600 ms of the story:
        // before the first caption, during it, after it, and while the second is only partly
        // opaque.
        game.wait(4000ms);
        EXPECT_FALSE(game.shows(first));
        game.wait(2000ms);
        expectLayout(game, {{first, {60, 165, 200, 50}}});
        game.wait(200ms);
        EXPECT_FALSE(game.shows(first));
        game.wait(1400ms);
        EXPECT_EQ(game.find(second).alpha, 0.6);
    }
}

/// A tap brings the main menu with just these sounds, and after that nothing of the show is seen,
/// heard or kept.
void expectSkipped(Game& game, const Strings& heard) {
    // Forgets what sounded before the tap, so that the next call returns the tap's own sounds
    // only.
    game.sounds.takeNew();
    game.tap({310, 5});
    EXPECT_EQ(game.sounds.takeNew(), heard);
    game.wait(8s);
    EXPECT_TRUE(game.on<MenuPrincipal>());
    game.tapCredits();
    // Together with the 8 seconds above, this outlasts every cue that either show could still have
    // had waiting.
    game.wait(35s);
    EXPECT_TRUE(game.shows("credits/logo.png"));
    EXPECT_THAT(game.sounds.takeNew(), IsEmpty());
    EXPECT_EQ(game.shell->screens().liveCount(), 1);
}

TEST(Story, ATapEndsItAtAnyMoment) {
    for (const int time : {0, 2100, 6000, 9000, 15750, 16700, 20200, 23700, 24800, 33950}) {
        SCOPED_TRACE(time);
        Game game;
        game.wait(std::chrono::milliseconds(2000 + time));
        expectSkipped(game, {"menu.mp3"});
        // Unlike the untouched run, which lets history.mp3 and roue.mp3 play on, a tap leaves
        // nothing but the menu's music.
        for (const auto& play : game.sounds.plays)
            EXPECT_EQ(play.stopped, play.file != "menu.mp3") << play.file;
    }
}

struct Ending : testing::Test, Game {
    Ending() {
        skipStory();
        // Drops the sounds of the story and the menu, so each test starts with those of the ending
        // alone.
        sounds.takeNew();
        shell->goToEnd();
    }

    // The reference casts throw unless the ending is the current screen and the layer is a clip,
    // so call this only before the main menu takes over.
    const ClipLoader& clip(std::size_t layer) const {
        const auto& end = dynamic_cast<const End&>(shell->screens().current());
        return dynamic_cast<const ClipLoader&>(*end.timer.children().at(layer));
    }
};

TEST_F(Ending, UntouchedItRunsThroughItsScreensIntoTheMainMenu) {
    EXPECT_THAT(sounds.takeNew(), ElementsAre("endWina.mp3"));
    expectCues(*this, clock.now(),
               {{3000ms, "ending/taviEndCasse.png", {}},
                {6000ms, "ending/endPet.png", {}},
                {9701ms, "story/fond.png", {"endWin.mp3"}},
                {10700ms, "ending/fondFree.png", {}}});
    wait(19500ms);
    EXPECT_EQ(clip(1).currentFrame(), 505);
    EXPECT_EQ(clip(2).currentFrame(), 0);
    wait(9750ms);
    // Without this, a clip that never loaded could pass the next line with 0 equal to 0.
    EXPECT_GT(clip(2).currentFrame(), 0);
    EXPECT_EQ(clip(2).currentFrame(), clip(2).totalFrames());
    wait(50ms);
    EXPECT_TRUE(on<MenuPrincipal>());
    EXPECT_FALSE(sounds.last("endWin.mp3").stopped);
}

TEST_F(Ending, ATapStopsTheLatestJingleAndAllThatWasToCome) {
    // The music was on before the ending, so the main menu after it stays silent.
    wait(7s);
    expectSkipped(*this, {});
    EXPECT_TRUE(sounds.last("endWina.mp3").stopped);

    // The second ending runs past 9.7 seconds, where endWin.mp3 has taken over. The tap stops that
    // one, while this run's endWina.mp3 is left alone.
    shell->goToEnd();
    wait(12s);
    expectSkipped(*this, {});
    EXPECT_TRUE(sounds.last("endWin.mp3").stopped);
    EXPECT_FALSE(sounds.last("endWina.mp3").stopped);
}

TEST_F(Ending, TheFreedAnimalsWalkTheirPaths) {
    // Places are in the clip's own units, measured from its corner at (0, 210). Figure 1, for one,
    // goes from x = 296 on frame 1 to -49.1 on frame 505, with y unchanged.
    const struct {
        int frame, figure;
        double x, y, angle;
    } poses[] = {
        {1, 1, 296, 623.2, 0},        {31, 1, 136.72, 623.2, 13},    {160, 2, 860.6, 537.1, 0},
        {181, 2, 754.9, 537.1, 23},   {221, 3, 893.35, 476.75, 0},   {228, 4, 772.73, 481.1, -31},
        {235, 3, 823.22, 476.97, 19}, {299, 5, 650.2, 354.39, 120},  {381, 6, 711.84, 501.85, 1.5},
        {505, 1, -49.1, 623.2, -12},  {505, 2, -100.8, 537.1, -15},  {505, 3, -108.55, 479.85, -19},
        {505, 4, -198.3, 481.1, -29}, {505, 5, -95.55, 354.95, 103}, {505, 6, 320.8, 501.85, -2},
    };
    wait(10701ms);
    EXPECT_EQ((Point{clip(1).x, clip(1).y}), (Point{0, 210}));
    EXPECT_FALSE(clip(1).childNamed("figure 2")->visible);
    for (const auto& pose : poses) {
        SCOPED_TRACE(std::to_string(pose.frame) + ", figure " + std::to_string(pose.figure));
        // The clip is only ever moved forward, so the poses must be sorted by frame; those that
        // share a frame are read without moving on.
        while (clip(1).currentFrame() < pose.frame)
            frames(Frames{1});
        const Item& figure = *clip(1).childNamed("figure " + std::to_string(pose.figure));
        EXPECT_TRUE(figure.visible);
        EXPECT_NEAR(figure.x, pose.x, 0.01);
        EXPECT_NEAR(figure.y, pose.y, 0.01);
        EXPECT_NEAR(figure.rotation, pose.angle, 0.01);
    }
}

} // namespace
} // namespace tavi
