/*
 * Plays lists of arrows on real stages and checks when and how each walk ends, what is heard, how
 * the board moves and that a new attempt starts afresh. The table of walks goes through
 * checkWalk(), which opens a game, enters the arrows with startWalk() and compares the state one
 * frame before the result and on it. The other tests look inside a walk, at the stacking of the
 * board, and at several attempts within one game. A step takes half a second, 30 frames, of which
 * the glide from cell to cell fills the first ten.
 */
#include "harness/matchers.h"

#include <algorithm>

namespace tavi {
namespace {

// What became of the sound of the steps. A stopped motor means that one play was cut short; the
// other two values both expect no cut, and unused goes with a walk of no steps.
enum class Motor { running, stopped, unused };

// The result is due at 500 ms for each step, plus the delay, plus the frames. For "R" in stage 7
// of world 1 that is 30 + 60 + 10 = 100 frames: the walk is still in playback at 99 and lost at
// 100.
struct Walk {
    int world, stage;
    std::string arrows;
    StagePhase result;
    // The step is also the number of times the motor is heard. It may be smaller than the number
    // of arrows, as in "RRU", which is lost at its second step and never plays the third.
    int step, frame; ///< When it is decided.
    std::chrono::milliseconds delay;
    Motor motor;
    // Fences are counted in the frame before the result, cries on the result itself.
    int cries, fencesLeft;
    std::string logLine;
};

constexpr auto won = StagePhase::Won, lost = StagePhase::Lost;

// clang-format off
const Walk walks[] = {
    // The animal counts only at the last step.
    {1, 7, "",        lost, 0,  0,  500ms, Motor::unused,  0, 1, ""},
    {1, 7, "UR",      lost, 1,  1,  500ms, Motor::stopped, 0, 1, ""},
    {1, 7, "R",       lost, 1, 10, 1000ms, Motor::running, 0, 1, ""},
    {1, 7, "RR",      lost, 2, 10, 1000ms, Motor::stopped, 0, 1, ""},
    {1, 7, "RRU",     lost, 2, 10,  500ms, Motor::stopped, 0, 1, "loser1"},
    {1, 7, "DU",      lost, 1, 10,  500ms, Motor::stopped, 0, 1, "loser1"},
    {1, 7, "D",       lost, 1, 10, 1000ms, Motor::running, 0, 1, ""},
    {1, 7, "RULURUL", won,  7, 10,  500ms, Motor::running, 1, 0, "You Win"},
    {1, 1, "UUUD",    lost, 4, 10, 1000ms, Motor::running, 0, 1, ""},
    // Two contacts.
    {2, 1, "UU",       lost, 2, 10, 500ms, Motor::running, 0, 2, ""},
    {2, 1, "UUDU",     won,  4, 10, 500ms, Motor::running, 2, 1, "You Win"},
    {2, 1, "UUDRRRU",  won,  7, 10, 500ms, Motor::running, 2, 0, "You Win"},
    {2, 1, "UUDRRRUD", lost, 8, 10, 500ms, Motor::running, 1, 1, ""},
    {2, 1, "R",        lost, 1, 10, 500ms, Motor::stopped, 0, 2, ""},
    {2, 1, "UUUD",     lost, 3, 10, 500ms, Motor::stopped, 1, 1, "loser1"},
    {3, 2, "DLDD",     lost, 4,  2, 500ms, Motor::stopped, 1, 1, ""},
    // One contact, which cries once.
    {4, 1, "LLDRDRDRDLLL",   won,  12, 10, 500ms, Motor::running, 1, 0, "You Win"},
    {4, 1, "LLDRDRDRDLLLLR", won,  14, 10, 500ms, Motor::running, 1, 0, "You Win"},
    {4, 1, "LLDRDRDRDLLLL",  lost, 13, 10, 500ms, Motor::running, 1, 0, ""},
    {4, 1, "D",              lost,  1, 10, 500ms, Motor::stopped, 0, 1, ""},
    {4, 1, "DD",             lost,  1, 10, 500ms, Motor::stopped, 0, 1, "loser1"},
    {4, 1, "LD",             lost,  2,  2, 500ms, Motor::stopped, 0, 1, ""},
    // Two contacts, and a cry even for one that comes too late.
    {5, 1, "DLLL",   lost, 4, 10, 500ms, Motor::running, 1, 1, ""},
    {5, 1, "DLLLRL", won,  6, 10, 500ms, Motor::running, 2, 1, ""},
    {5, 1, "U",      lost, 1, 10, 500ms, Motor::stopped, 0, 2, ""},
    {5, 1, "UU",     lost, 1, 10, 500ms, Motor::stopped, 0, 2, "loser1"},
    {6, 1, "RR",     lost, 2,  1, 500ms, Motor::stopped, 0, 2, "loser1"},
    {6, 1, "L",      lost, 1, 10, 500ms, Motor::running, 0, 2, ""},
};
// clang-format on

const std::array<std::pair<std::string, std::string>, worldCount> cryAndFence{{
    {"singe.mp3", "world1/barrieres.png"},
    {"mouton.mp3", "world2/barriereMouton.png"},
    {"pingouin5.mp3", "world3/barriere1.png"},
    {"cochons.mp3", "world4/barriere.png"},
    {"chiens.mp3", "world5/barriere.png"},
    {"elephants.mp3", "world6/barriere.png"},
}};

// The board must have reached command entry, since the arrows cannot be tapped before; on return
// the start button has been tapped but no frame has passed.
void startWalk(Game& game, std::string_view arrows) {
    game.waitFor(StagePhase::CommandEntry);
    game.tapArrows(arrows);
    game.tapStart();
}

void checkWalk(const Walk& walk, Size screen) {
    const auto& [cry, fence] = cryAndFence.at(static_cast<std::size_t>(walk.world - 1));
    Game game(screen);
    game.openStage(walk.world, walk.stage);
    startWalk(game, walk.arrows);
    // Starting a walk writes lines of its own. Without this the comparison below would find them
    // beside the verdict.
    game.log.clear();

    // Waits in two parts, and the second ends one frame short of the result so that the board can
    // be checked while the walk still lasts.
    game.wait(500ms * walk.step + walk.delay);
    game.frames(Frames{walk.frame - 1});
    // A frame of 0 means that the two waits already end on the result. There is then no earlier
    // frame to look at, and the fences and the log line are not checked.
    if (walk.frame > 0) {
        ASSERT_EQ(game.phase(), StagePhase::Playback);
        EXPECT_EQ(game.count(fence), walk.fencesLeft);
        EXPECT_EQ(game.log, walk.logLine.empty() ? Strings{} : Strings{walk.logLine});
        game.frames(Frames{1});
    }
    EXPECT_EQ(game.phase(), walk.result);
    EXPECT_EQ(game.sounds.count(cry), walk.cries);
    EXPECT_EQ(game.sounds.count("avancement2.mp3"), walk.step);
    // Looks at every play of the motor, not just the last, so a cut in an earlier step would be
    // counted too.
    const auto cut = std::ranges::count_if(game.sounds.plays, [](const auto& play) {
        return play.file == "avancement2.mp3" && play.stopped;
    });
    EXPECT_EQ(cut, walk.motor == Motor::stopped ? 1 : 0);
}

TEST(Playback, EveryOutcomeHasItsDelaySoundsAndFadeOnAnyScreen) {
    for (const Walk& walk : walks)
        for (const Size screen : {Size{640, 960}, Size{777, 1333}}) {
            // Names the walk in the message of a failure, which would otherwise point at the
            // shared checks alone.
            SCOPED_TRACE(std::to_string(walk.world) + " " + walk.arrows);
            checkWalk(walk, screen);
        }
}

TEST(Playback, TheHeroineGlidesACellAndTheFencesFadeAtTheirOwnSpeeds) {
    Game game;
    game.openStage(2, 1);
    startWalk(game, "URRRUDU");
    EXPECT_THAT(Strings(game.log.end() - 3, game.log.end()),
                ElementsAre("repeatPlay : 7", "moveDid : 0",
                            "Tableau : haut,droite,droite,droite,haut,bas,haut"));
    // The first step begins at frame 30, so this is three frames into the glide. A cell of 67 is
    // crossed in ten frames, 6.7 in each: 224 - 3 * 6.7 = 203.9.
    game.frames(Frames{33});
    expectLayout(game, {{"world1/pictoTavi.png", {33, 203.9, 51, 44}},
                        {"world2/highvoltage.png", {54.5, 300, 211, 150}}});
    EXPECT_EQ(game.sounds.last("avancement2.mp3").options.offset, 1500ms);

    // Now at frame 163. The fifth step began at 150 and its glide ended at 160, three steps to the
    // right and two up from the start: 33 + 3 * 67 = 234 and 224 - 2 * 67 = 90. The three frames
    // left over belong to the fade.
    game.frames(Frames{4 * 30 + 7 + 3});
    expectLayout(game, {{"world1/pictoTavi.png", {234, 90, 51, 44}}});
    const auto seen = game.seen();
    // A fence is drawn right after its animal, so the item behind the second sheep is its own
    // fence. Both fences share one picture, so the name alone would not tell them apart.
    const auto second = std::ranges::find(seen, "world2/sheep2a.png", &Seen::what) + 1;
    // Three frames at the second animal's step of 0.1 leave 0.7; the first animal's step of 0.25
    // would have left 0.25.
    EXPECT_EQ(second->alpha, 0.7);
    // The search by name finds the first animal's fence, which has not been touched.
    EXPECT_EQ(game.find("world2/barriereMouton.png").alpha, 1);
}

TEST(Playback, EachWorldStacksItsBoardItsOwnWay) {
    const struct {
        int world, stage;
        Strings backToFront;
    } cases[] = {
        {1,
         4,
         {"_1_1", "pictoTavi", "cata", "barrieres", "arbre1", "arbre2", "grandArbre", "jumanjeep"}},
        {4,
         5,
         {"_4_1", "pictoTavi4", "fartrek", "cochon", "barriere", "meteore1", "meteore2", "pierresV",
          "pierresH"}},
        {6,
         1,
         {"_6_1", "ballon", "podium", "pictoTavi6", "jokerrises", "elephant", "barriere",
          "drapeauV", "drapeauH"}},
    };
    for (const auto& each : cases) {
        Game game;
        game.openStage(each.world, each.stage);
        // With no arrows the board can be read before anything on it moves.
        startWalk(game, "");
        Strings firstSeen;
        for (const std::filesystem::path file : stack(game))
            if (std::ranges::count(firstSeen, file.stem().string()) == 0)
                firstSeen.push_back(file.stem());
        EXPECT_EQ(firstSeen, each.backToFront);
    }
}

TEST(Playback, NothingOfOneAttemptReachesTheNext) {
    Game game;
    game.openStage(6, 1);
    game.waitFor(StagePhase::Memorise);
    // The reference for the later comparisons: the same board, in the same phase, must look like
    // this after a loss and after a win.
    const Strings freshBoard = stack(game);

    // Frees an elephant, then crashes with most of the list unplayed.
    game.attempt("RUUURRRRRRRRRRRR");
    ASSERT_EQ(game.sounds.count("elephants.mp3"), 1);
    game.tapOn("stage/reStart.png");
    // Covers the six empty frames after a restart, so the board is back in its countdown.
    game.wait(100ms);
    EXPECT_EQ(stack(game), freshBoard);

    game.waitFor(StagePhase::CommandEntry);
    // The arrows of the crashed attempt are gone from the squares as well.
    EXPECT_EQ(game.count("stage/right.png"), 0);
    // Reaches an elephant once, and this world asks for two contacts. A contact kept from the
    // first attempt would turn this into a win.
    game.attempt("RUUU");
    EXPECT_EQ(game.phase(), StagePhase::Lost) << "the earlier contact still counted";
    game.tapOn("stage/reStart.png");
    // Stepping down and up again makes the second contact within one attempt.
    game.attempt("RUUUDU");
    EXPECT_EQ(game.phase(), StagePhase::Won);
    // One sound for each arrow of the three attempts: 26 in all, none of them replayed by a
    // restart.
    EXPECT_EQ(game.sounds.count("bip.mp3"), 16 + 4 + 6);

    // Leaves by the onward button after the win and opens stage 1 again, so that a fresh visit is
    // compared as well as a restart.
    game.tapOn("stage/next.png");
    game.tapStage(1);
    EXPECT_EQ(stack(game), freshBoard);
}

} // namespace
} // namespace tavi
