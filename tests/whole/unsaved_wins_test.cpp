// Wins that the progress file will not take for a while, because another program is reading it or
// the disk is full. The player goes on as if they were written, and they are once the file takes
// them.

#include "harness/eventually.h"
#include "harness/matchers.h"
#include "progress/holding_program.h"
#include "progress/small_drive.h"

#include <algorithm>
#include <optional>

namespace tavi {
namespace {

struct UnsavedWins : testing::Test, Game {
    UnsavedWins() : Game({320, 480}) {}

    void toFirstWorld() {
        skipStory();
        tapPlay();
        tapWorld(1);
    }
    /// From the first world's stages, and back to them.
    void win(int stage) {
        tapStage(stage);
        attempt(solution(1, stage));
        wait(1s);
        ASSERT_TRUE(shows("stage/perfect.png"));
        tapOn("stage/next.png");
    }
    int openStages() const { return count("menu/stages1.png"); }
    /// A digit for each stage of the first world: 1 where the file has it open.
    std::string inTheFile() const { return sql(firstWorld); }
    std::filesystem::path file() const { return storageFolder / "tavizupook.sqlite"; }
    /// Until the line has been logged that many times, or for some seconds: the progress file is
    /// written on a thread of its own.
    bool loggedTimes(std::string_view line, int times) const {
        return eventually([&] { return timesLogged(line) >= times; });
    }
    std::string inTheFileOnceItHas(const std::string& digits) const {
        return sqlUntil(firstWorld, digits);
    }
    static constexpr const char* firstWorld =
        "SELECT group_concat(access, '') FROM "
        "(SELECT access FROM level WHERE id_niv = 1 ORDER BY id_lev)";
};

TEST_F(UnsavedWins, AreKeptWhileAnotherProgramReadsTheFile) {
    toFirstWorld();
    std::optional<HoldingProgram> reader(std::in_place, file());
    std::chrono::steady_clock::duration longest{};
    turnClock = [this, &longest] {
        const auto before = std::chrono::steady_clock::now();
        clock.advance();
        longest = std::max(longest, std::chrono::steady_clock::now() - before);
    };
    win(1);
    // The program holds the file for as long as the test likes: a wait for it would last seconds.
    EXPECT_LT(longest, 1s) << "the screen stood still for the lock";
    EXPECT_TRUE(loggedTimes("database is locked", 1));
    EXPECT_EQ(openStages(), 2) << "the win counts at once";
    EXPECT_EQ(inTheFile(), "100000000");

    reader->letGo();
    tapOn("menu/boutonBack.png");
    EXPECT_EQ(inTheFileOnceItHas("110000000"), "110000000")
        << "written when world select read the file";
    restart();
    toFirstWorld();
    EXPECT_EQ(openStages(), 2);
}

struct OnAFullDisk : UnsavedWins {
    OnAFullDisk() {
        storageFolder = drive.path();
        restart();
        drive.fill();
    }

    SmallDrive drive;
};

TEST_F(OnAFullDisk, WinsCountUntilThereIsRoomAndAreWrittenThen) {
    toFirstWorld();
    win(1);
    EXPECT_TRUE(loggedTimes("database or disk is full", 1));
    win(2);
    EXPECT_EQ(openStages(), 3) << "a full disk stands in no player's way";
    EXPECT_EQ(inTheFile(), "100000000");

    drive.empty();
    win(3);
    EXPECT_EQ(inTheFileOnceItHas("111100000"), "111100000")
        << "written, earlier wins first, at the next win";
    drive.fill();
    const int refused = timesLogged("database or disk is full");
    win(4);
    ASSERT_TRUE(loggedTimes("database or disk is full", refused + 1));
    drive.empty();
    tapOn("menu/boutonBack.png");
    EXPECT_EQ(inTheFileOnceItHas("111110000"), "111110000") << "written at the next read";
}

TEST_F(OnAFullDisk, AQuitWritesWhatThereIsRoomForAndAStartReadsOnlyTheFile) {
    for (const bool room : {false, true}) {
        toFirstWorld();
        win(1);
        if (room)
            drive.empty();
        restart();
        toFirstWorld();
        EXPECT_EQ(openStages(), room ? 2 : 1) << "room at the quit: " << room;
        EXPECT_EQ(inTheFile(), room ? "110000000" : "100000000");
    }
}

struct FirstStartOnAFullDisk : UnsavedWins {
    FirstStartOnAFullDisk() {
        drive.fill();
        storageFolder = drive.path();
        restart();
    }

    SmallDrive drive;
};

TEST_F(FirstStartOnAFullDisk, KeepsTheSessionsWinsForTheCopyThatRoomLaterAllows) {
    toFirstWorld();
    win(1);
    EXPECT_EQ(openStages(), 9) << "what cannot be saved is not locked";
    drive.empty();
    tapOn("menu/boutonBack.png");
    tapWorld(1);
    EXPECT_EQ(openStages(), 9) << "for the rest of the session";
    restart();
    EXPECT_TRUE(std::ranges::any_of(
        log, [](const std::string& line) { return line.find("No space left") != line.npos; }));
    toFirstWorld();
    EXPECT_EQ(openStages(), 2);
    EXPECT_EQ(inTheFile(), "110000000");
}

} // namespace
} // namespace tavi
