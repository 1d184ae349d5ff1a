#include "harness/eventually.h"
#include "harness/matchers.h"
#include "screens/level.h"
#include "screens/stage.h"

#include <sqlite3.h>

namespace tavi {
namespace {

/// The tiles of world 1 that lead to their stage, after `change` was made to the progress file.
std::string openStages(const std::string& change) {
    std::string open;
    for (int tile = 1; tile <= stagesPerWorld; ++tile) {
        Game game;
        game.sql(change);
        game.skipStory();
        game.tapPlay();
        game.tapWorld(1);
        game.sounds.takeNew();
        game.tapStage(tile);
        if (game.on<Stage>()) {
            EXPECT_THAT(game.sounds.takeNew(), IsEmpty());
            continue;
        }
        game.waitFor(StagePhase::CommandEntry);
        EXPECT_TRUE(game.shows("Stage 1." + std::to_string(tile)));
        open += std::to_string(tile);
    }
    return open;
}

TEST(Selection, EachTileFollowsTheRowOfItsOwnStage) {
    // Without a column type, a text stays a text.
    const std::string untyped =
        "DROP TABLE level; CREATE TABLE level (id_lev, id_niv, won, access);"
        "INSERT INTO level SELECT column1, 1, 0, column2 FROM (VALUES ";
    const std::pair<std::string, std::string> cases[] = {
        {"", "1"},
        {untyped + "(1.09, 1), (1.01, 0), (1.02, '1'), (1.03, 1.0), (1.04, NULL), (1.05, 2), "
                   "(1.06, ''), (1.07, '1st'), (1.08, '1.0'), (1.1, 1))",
         "12389"},
        // A tile whose row is gone is locked, and the rows after it stay on their own tiles.
        {"DELETE FROM level WHERE id_lev > 1.05 OR id_lev = 1.02;"
         "UPDATE level SET access = 1 WHERE id_lev = 1.03",
         "13"},
        // Read before, the file keeps what it last said while it cannot be read.
        {"DROP TABLE level", "1"},
    };
    for (const auto& [change, open] : cases)
        EXPECT_EQ(openStages(change), open) << change;
}

TEST(Selection, WorldsAreReadOnEveryVisitAndOnlySixLeadSomewhere) {
    Game game;
    game.skipStory();
    game.tapPlay();
    game.tapWorld(2);
    EXPECT_TRUE(game.shows("menu/niveau2off.png"));
    EXPECT_FALSE(game.shows("menu/niveau2on.png"));

    game.tapWorld(1);
    game.unlockAll();
    game.tapOn("menu/boutonBack.png");
    EXPECT_FALSE(game.shows("menu/niveau2off.png"));
    for (int tile = 1; tile <= 9; ++tile) {
        game.tapWorld(tile);
        EXPECT_EQ(game.on<Level>(), tile > worldCount);
        if (tile <= worldCount) {
            EXPECT_EQ(game.count("menu/stages" + std::to_string(tile) + ".png"), 9);
            game.tapOn("menu/boutonBack.png");
        }
    }
}

TEST(Selection, ShowsWhatWasLastKnownAndSleepsUntilTheFileHasBeenRead) {
    Game game;
    game.skipStory();
    game.tapPlay();
    game.wait(10s); // until what the story and the menu leave behind is over
    ASSERT_FALSE(game.clock.untilNextWork());
    // Another program in the midst of a write, which keeps every read out.
    sqlite3* other = nullptr;
    sqlite3_open((game.storageFolder / "tavizupook.sqlite").c_str(), &other);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> closed(other, sqlite3_close);
    ASSERT_EQ(sqlite3_exec(other,
                           "BEGIN EXCLUSIVE; UPDATE level SET access = 1;"
                           "UPDATE niveaux SET access = 1",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    const auto expectAsleepOnLockedWorlds = [&](const std::string& when) {
        game.frames(Frames{5});
        EXPECT_TRUE(game.on<Level>()) << when;
        EXPECT_EQ(game.count("menu/niveau2off.png"), 1) << when;
        EXPECT_FALSE(game.clock.untilNextWork())
            << "a screen that waits for its read sleeps, " << when;
    };
    // The first world, with no wait for the file, until its read is under way.
    const int opened = game.timesLogged("the database opened successfully");
    game.Rig::tap({69, 109});
    game.frames(Frames{5});
    EXPECT_EQ(game.count("menu/stages1.png"), 1);
    EXPECT_EQ(game.count("menu/stages1off.png"), 8);
    ASSERT_TRUE(
        eventually([&] { return game.timesLogged("the database opened successfully") > opened; }));
    // Back to world select, whose own read comes after that one.
    game.Rig::tap({160, 440});
    expectAsleepOnLockedWorlds("at first");
    EXPECT_EQ(game.shell->screens().liveCount(), 1U) << "a waiting screen is let go of when left";

    // The first read gives up on the other program after its patience: news, but not the last.
    ASSERT_TRUE(eventually([&] { return game.logged("database is locked"); }));
    expectAsleepOnLockedWorlds("once the earlier read gave up");
    ASSERT_TRUE(game.shell->saved().reading()) << "the later read gave up too";

    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_TRUE(eventually([&] { return !game.shell->saved().reading(); }));
    game.frames(Frames{1});
    EXPECT_EQ(game.count("menu/niveau2on.png"), 1) << "the screen took what its read gave";
    EXPECT_FALSE(game.clock.untilNextWork());
}

TEST(Selection, TheGridKeepsItsPlaceWhileTheRestFollowsTheScreen) {
    Game wide({720, 960});
    wide.skipStory();
    wide.tapPlay();
    expectLayout(wide, {{"menu/selectLevel.png", {89.5, 20, 181, 33}},
                        {"menu/niveau1.png", {30, 70, 78, 78}},
                        {"menu/niveau6off.png", {210, 175, 79, 78}},
                        {"menu/boutonBack.png", {167, 413, 26, 27}}});

    Game tall({640, 1200});
    tall.skipStory();
    tall.tapPlay();
    tall.tapWorld(1);
    expectLayout(tall, {{"menu/stages1.png", {60, 70, 50, 50}},
                        {"menu/stages1off.png", {200, 200, 50, 50}},
                        {"9", {202.5, 203.5, 50, 25}},
                        {"menu/taviWarm1.png", {85, 378, 150, 144}},
                        {"menu/boutonBack.png", {147, 547, 26, 26}}});
}

} // namespace
} // namespace tavi
