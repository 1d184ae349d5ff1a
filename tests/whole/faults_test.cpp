// Whatever is wrong with the files around it, the game goes on and no outcome changes.

#include "harness/matchers.h"

#include <sqlite3.h>

#include <fstream>
#include <random>
#include <sstream>

namespace tavi {
namespace {

namespace fs = std::filesystem;

// Gives each test its own copy of the game's files to damage. The game has already started from
// the intact ones by then, so damage to the database counts only after a restart.
struct Faults : testing::Test, Game {
    Faults() : Game({320, 480}) {
        for (const char* folder : {"assets", "db"})
            fs::copy(context.applicationDirectory / folder, application.path() / folder,
                     fs::copy_options::recursive);
        // Must follow the copying, which still reads from the old folder.
        context.applicationDirectory = application.path();
    }

    // Loses the first stage with one arrow, then wins it with three. Other items may lie on the
    // result screen too, since the clip there may be one of the damaged ones.
    void expectPlayable() {
        skipStory();
        tapPlay();
        tapWorld(1);
        tapStage(1);
        attempt("U");
        ASSERT_EQ(phase(), StagePhase::Lost);
        wait(1s);
        tapOn("stage/reStart.png");
        attempt("UUU");
        wait(1s);
        EXPECT_THAT(stack(*this), testing::IsSupersetOf({"stage/perfect.png", "stage/next.png",
                                                         "stage/goToMenu.png"}));
    }

    void expectPlayableWithoutProgress() {
        // Makes the game open its storage again, now in the state the test has left it in.
        restart();
        expectPlayable();
        tapOn("stage/next.png");
        EXPECT_EQ(count("menu/stages1.png"), 9) << "what cannot be saved is not locked";
        // The win is written on a thread of its own, which a quit lets end.
        restart();
        EXPECT_FALSE(logged("OK"));
    }

    TemporaryFolder application;
    fs::path progress = storage.path() / "tavizupook.sqlite";
};

TEST_F(Faults, NoStorage) {
    // An empty path, and one that can never become a folder because its parent is a file.
    for (const fs::path& folder : {fs::path(), progress / "beneath a file"}) {
        storageFolder = folder;
        expectPlayableWithoutProgress();
    }
}

TEST_F(Faults, NoSeed) {
    // With the seed gone as well, there is nothing from which to make the progress file anew.
    fs::remove(progress);
    fs::remove_all(application.path() / "db");
    expectPlayableWithoutProgress();
}

TEST_F(Faults, ATruncatedDatabase) {
    fs::resize_file(progress, 3000);
    expectPlayableWithoutProgress();
}

TEST_F(Faults, ALockedDatabaseOpensOnlyWhatWasWon) {
    sqlite3* other = nullptr;
    sqlite3_open(progress.c_str(), &other);
    // The open transaction holds the lock until the connection closes, so the win below cannot be
    // written at first.
    sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    restart();
    expectPlayable();
    tapOn("stage/next.png");
    // Two are the first stage and the one just won, against all nine when there is no progress to
    // be had.
    EXPECT_EQ(count("menu/stages1.png"), 2) << "a file that another program holds opens more";
    sqlite3_close(other);
    tapOn("menu/boutonBack.png");
    // Closing gave up the lock, so the win that was held back now reaches the file; the write may
    // take a while, hence the repeated query.
    EXPECT_EQ(sqlUntil("SELECT access FROM level WHERE id_lev = 1.02", "1"), "1");
}

TEST_F(Faults, MissingAndTruncatedClips) {
    fs::remove(application.path() / "assets/principal/boutonRules.json");
    fs::remove(application.path() / "assets/anim/anim0-1.json");
    fs::resize_file(application.path() / "assets/1/monkeyWin.json", 200);
    fs::resize_file(application.path() / "assets/1/MonkeyLoose.json", 0);
    expectPlayable();
    tapOn("stage/goToMenu.png");
    wait(2s);
    tapRules();
    EXPECT_TRUE(shows("menu/logo.png")) << "a button without a clip takes no tap";
}

TEST_F(Faults, MutatedClips) {
    std::ostringstream original;
    original << std::ifstream(application.path() / "assets/1/monkeyWin.json").rdbuf();
    const Strings numbers{"0", "-1", "99999", "9999", "1e-30", "0.001", "250", "3", "1e99"};
    // A fixed seed, used with plain remainders, gives the same mutants on every run.
    std::mt19937 random(1);
    // One loader serves all rounds, so each load also replaces whatever the last mutant left
    // behind.
    ClipLoader loader(context);
    loader.place({100, 100}, scale);
    display.add(loader);
    int played = 0;
    for (int round = 0; round < 150; ++round) {
        std::string json = original.str();
        for (int change = 0; change < 2; ++change) {
            // Takes the first digit from a random place in the first half, then replaces the
            // digits and points from there on. Landing on the 2 of 12.5 with "250" gives 1250. A
            // minus sign stays, so -3 with "-1" becomes --1, which is no JSON.
            const auto from = json.find_first_of("0123456789", random() % (json.size() / 2));
            json.replace(from, json.find_first_not_of(".0123456789", from) - from,
                         numbers[random() % numbers.size()]);
        }
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // it is loaded.
        std::ofstream(application.path() / "mutant.json") << json;
        loader.load("mutant");
        frames(Frames{1 + random() % 60});
        paint();
        played += loader.totalFrames() > 0;
    }
    EXPECT_GT(played, 10) << "hardly a mutant got as far as the painter";
}

} // namespace
} // namespace tavi
