#include "harness/eventually.h"
#include "harness/matchers.h"
#include "platform/device.h"
#include "progress/exfat_folder.h"
#include "progress/holding_program.h"
#include "progress/progress.h"
#include "progress/small_drive.h"

#include <sqlite3.h>

#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

namespace tavi {
namespace {

namespace fs = std::filesystem;

void execute(const fs::path& file, const std::string& sql) {
    sqlite3* handle = nullptr;
    sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    const int status = sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(handle);
    if (status != SQLITE_OK)
        throw std::runtime_error(sql);
}

/// What finds that folder.
FindFolder at(const fs::path& folder) {
    return [folder] { return folder; };
}

/// A digit for each row: 1 where it is open.
std::string locks(const std::vector<ProgressRow>& rows) {
    std::string digits;
    for (const ProgressRow& row : rows)
        digits += row.access ? '1' : '0';
    return digits;
}

/// Long enough for any write of ours to be over, short of a hold by another program.
constexpr auto writesOver = 5s;

/// Until what the progress file's thread was asked to read has been read.
void settle(const Progress& progress) {
    if (!eventually([&] { return !progress.reading(); }))
        throw std::runtime_error("the progress file was never read");
}

/// What a selection screen shows of the first world once the file has been read again.
std::string readAgain(Progress& progress) {
    progress.reread();
    settle(progress);
    return locks(progress.stages(1));
}

struct ProgressFile : testing::Test {
    static UnlockTarget stage(int number) { return {UnlockTarget::Table::level, 1, number}; }
    void seed() { seed(progress); }
    void seed(Progress& onto) const {
        onto.seeDbCreated(rig.context.applicationDirectory);
        settle(onto);
    }
    /// Counts the win, and waits until the file has taken it or refused it.
    void win(int number) {
        progress.unlock(stage(number));
        progress.writeUnwritten(writesOver, writesOver);
    }
    /// What a later start would read of the first world.
    std::string inTheFile(const fs::path& folder) const {
        Progress later(at(folder), rig.context.log);
        return readAgain(later);
    }
    std::string inTheFile() const { return inTheFile(rig.storage.path()); }
    /// The writer logs on its own thread.
    bool eventuallyLogged(std::string_view line) const {
        return eventually([&] { return rig.logged(line); });
    }

    Rig rig;
    fs::path file = rig.storage.path() / "tavizupook.sqlite";
    Progress progress{at(rig.storage.path()), rig.context.log};
};

TEST_F(ProgressFile, IsSeededOnceAndThenKept) {
    seed();
    win(7);
    seed();
    EXPECT_THAT(rig.log, ElementsAre("Db created", "Db already here in Storage"));
    EXPECT_EQ(readAgain(progress), "100000100");
    EXPECT_EQ(locks(progress.stages(6)), "100000000");
    EXPECT_EQ(locks(progress.worlds()), "100000000");
    EXPECT_EQ(rig.log.back(), "the database opened successfully");
}

TEST_F(ProgressFile, IsNotMadeWithoutASeedAndSaysSoOnce) {
    progress.seeDbCreated(rig.storage.path());
    settle(progress);
    EXPECT_THAT(rig.log, ElementsAre("DB Not Found", HasSubstr("tavizupo.sqlite")));
    EXPECT_THAT(progress.worlds(), IsEmpty());
    rig.log.clear();
    win(2);
    EXPECT_THAT(rig.log, ElementsAre(HasSubstr("Error message:"), HasSubstr("Details:"),
                                     "the database is not open"));
    // Each pass tries the copy and the wins again, and fails as before: that was told.
    win(3);
    EXPECT_EQ(readAgain(progress), "");
    EXPECT_THAT(rig.log, testing::SizeIs(3));
    EXPECT_TRUE(fs::is_empty(rig.storage.path()));
}

TEST_F(ProgressFile, IsNeverReplacedEvenWhenDamaged) {
    std::ofstream(file) << "not a database";
    seed();
    EXPECT_THAT(progress.stages(1), IsEmpty());
    win(2);
    EXPECT_TRUE(rig.logged("file is not a database"));
    EXPECT_TRUE(rig.logged(file.string() + " is damaged: every stage is open, and no progress is "
                                           "kept, until it is deleted"));
    EXPECT_EQ(fs::file_size(file), 14);
}

TEST_F(ProgressFile, IsNotLeftHalfWrittenOnAFullDisk) {
    const auto seedOnFullDisk = [this] {
        const rlimit room{5000, 5000};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &room);
        // Its thread starts in this process, which alone has the limit.
        Progress limited(at(rig.storage.path()), rig.context.log);
        seed(limited);
        _exit(rig.logged("Db created"));
    };
    EXPECT_EXIT(seedOnFullDisk(), testing::ExitedWithCode(0), "");
    EXPECT_TRUE(fs::is_empty(rig.storage.path()));
}

TEST_F(ProgressFile, ThatCannotBeWrittenLocksNothing) {
    // Rights of the file and of its folder. In the second, the file could be written, but not the
    // journal that a write puts beside it.
    const struct { int file, folder; } cases[] = {{0444, 0711}, {0666, 0555}};
    for (const auto& each : cases) {
        fs::remove(file);
        seed();
        fs::permissions(file, fs::perms(each.file));
        fs::permissions(rig.storage.path(), fs::perms(each.folder));
        const auto readAsPlayer = [this] {
            constexpr uid_t nobody = 65534; // Root could write to it all the same.
            if (getuid() == 0 && setuid(nobody) != 0)
                _exit(1);
            Progress player(at(rig.storage.path()), rig.context.log);
            _exit(access(file.c_str(), R_OK) != 0 || !readAgain(player).empty() ? 2 : 0);
        };
        EXPECT_EXIT(readAsPlayer(), testing::ExitedWithCode(0), "") << std::oct << each.folder;
        fs::permissions(rig.storage.path(), fs::perms::owner_all);
    }
}

TEST_F(ProgressFile, KeepsAWinWhileAnotherProcessReads) {
    seed();
    int holding[2] = {}, going[2] = {};
    ASSERT_EQ(pipe(holding), 0);
    ASSERT_EQ(pipe(going), 0);
    const pid_t reader = fork();
    if (reader == 0) {
        sqlite3* other = nullptr;
        sqlite3_open_v2(file.c_str(), &other, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_exec(other, "BEGIN; SELECT count(*) FROM level", nullptr, nullptr, nullptr);
        char byte = 0;
        if (write(holding[1], "", 1) != 1 || read(going[0], &byte, 1) != 1)
            _exit(1);
        // Then lets go only once a write waits for it, or after long enough to lose it for sure.
        for (int tick = 0; tick < 500 && !fs::exists(file.string() + "-journal"); ++tick)
            std::this_thread::sleep_for(10ms);
        _exit(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr));
    }
    char byte = 0;
    ASSERT_EQ(read(holding[0], &byte, 1), 1);
    const auto before = std::chrono::steady_clock::now();
    progress.unlock(stage(2));
    // The lock is held for seconds more: a win that waited for it would stand still that long.
    EXPECT_LT(std::chrono::steady_clock::now() - before, 1s) << "the win waited for the lock";
    EXPECT_TRUE(eventuallyLogged("database is locked"));
    const UnlockTarget world{UnlockTarget::Table::niveaux, 2};
    progress.unlock(world);
    EXPECT_EQ(locks(progress.stages(1)), "110000000") << "the win counts at once";
    EXPECT_EQ(locks(progress.stages(2)), "100000000");
    EXPECT_EQ(locks(progress.worlds()), "110000000");
    const auto later = [this] {
        Progress start(at(rig.storage.path()), rig.context.log);
        const std::string stages = readAgain(start);
        return stages + locks(start.worlds());
    };
    EXPECT_EQ(later(), "100000000100000000") << "what a later start would read";

    // As a quit does: the last write waits a little.
    ASSERT_EQ(write(going[1], "", 1), 1);
    EXPECT_THAT(progress.writeUnwritten(2s, writesOver), IsEmpty());
    int status = 0;
    waitpid(reader, &status, 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(later(), "110000000110000000");
}

TEST_F(ProgressFile, ClearsAwayOnlyTheDraftsOfProcessesThatAreGone) {
    const auto endedProcess = [] {
        const pid_t process = fork();
        if (process == 0)
            _exit(0);
        waitpid(process, nullptr, 0);
        return std::to_string(process);
    };
    const std::string draft = "tavizupook.sqlite.new", ended = endedProcess();
    const fs::path folder = rig.storage.path() / (draft + endedProcess()); // not a file
    const struct {
        std::string name;
        bool kept;
    } files[] = {
        {draft + ended, false},
        {draft + std::to_string(getppid()), true}, // of a process that still runs
        {draft + "0" + ended, true},
        {draft + ended + ".txt", true},
        {draft + "-" + ended, true},
        {draft, true},
        {"photo.jpg.new" + ended, true},
        {"tavizupook.sqlite.old", true},
    };
    for (const bool first : {true, false}) {
        for (const auto& each : files)
            std::ofstream(rig.storage.path() / each.name) << "draft";
        fs::create_directory(folder);
        seed();
        for (const auto& each : files)
            EXPECT_EQ(fs::exists(rig.storage.path() / each.name), each.kept)
                << each.name << (first ? " at the first start" : " at a later start");
        EXPECT_TRUE(fs::is_directory(folder));
        EXPECT_EQ(locks(progress.stages(1)), "100000000");
    }
}

TEST_F(ProgressFile, IsNotCopiedWhereSQLiteCannotOpenIt) {
    // From the shortest full name that is too long, down to the longest that is not.
    for (const std::size_t over : {1, 0}) {
        const auto room = static_cast<std::size_t>(sqlite3_vfs_find(nullptr)->mxPathname) -
                          std::string_view("-journal").size();
        fs::path folder = fs::canonical(rig.storage.path()) / "deep";
        const std::size_t wanted = room + over - std::string_view("/tavizupook.sqlite").size();
        while (folder.string().size() < wanted)
            folder /=
                std::string(std::min<std::size_t>(200, wanted - folder.string().size() - 1), 'x');
        ASSERT_EQ(folder.string().size(), wanted);
        fs::create_directories(folder);
        rig.log.clear();
        Progress deep(at(folder), rig.context.log);
        seed(deep);
        if (over) {
            EXPECT_THAT(rig.log, ElementsAre(HasSubstr("longer than")));
            EXPECT_TRUE(fs::is_empty(folder));
        } else {
            EXPECT_THAT(rig.log, ElementsAre("Db created"));
            deep.unlock(stage(2));
            deep.writeUnwritten(writesOver, writesOver);
            EXPECT_EQ(inTheFile(folder), "110000000");
        }
        fs::remove_all(rig.storage.path() / "deep");
    }
}

/// Runs `work` in a process that is killed on entering or leaving its n-th system call, counted
/// over all of its threads. Says whether it lived that long.
bool killAt(int moment, const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0 && raise(SIGSTOP) == 0)
            work();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ptrace(PTRACE_SETOPTIONS, child, nullptr,
           PTRACE_O_TRACECLONE | PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    for (pid_t stopped = child; !(stopped == child && (WIFEXITED(status) || WIFSIGNALED(status)));
         stopped = waitpid(-1, &status, __WALL)) {
        if (!WIFSTOPPED(status))
            continue; // a thread that ended
        const bool call = WSTOPSIG(status) == (SIGTRAP | 0x80) || stopped == child;
        if (call && moment-- <= 0)
            kill(child, SIGKILL);
        else
            ptrace(PTRACE_SYSCALL, stopped, nullptr, nullptr);
    }
    return WIFSIGNALED(status);
}

void killAtEveryMomentOfTheFirstCopy(const Rig& rig, const fs::path& folder, int& moments) {
    const auto start = [&] {
        Progress progress(at(folder), rig.context.log);
        progress.seeDbCreated(rig.context.applicationDirectory);
        settle(progress);
        return locks(progress.stages(6));
    };
    for (moments = 0; killAt(moments, start); ++moments) {
        ASSERT_EQ(start(), "100000000") << "moment " << moments;
        ASSERT_EQ(std::distance(fs::directory_iterator(folder), {}), 1)
            << "a draft was left at moment " << moments;
        fs::remove(folder / "tavizupook.sqlite");
    }
}

TEST_F(ProgressFile, SurvivesAKillAtEveryMomentOfTheFirstCopy) {
    int moments = 0;
    killAtEveryMomentOfTheFirstCopy(rig, rig.storage.path(), moments);
    EXPECT_GT(moments, 20);
}

struct ProgressOnExfat : ProgressFile {
    ExfatFolder drive;
};

TEST_F(ProgressOnExfat, IsCopiedOnceAndKeptEvenWhenKilled) {
    Progress onDrive(at(drive.path()), rig.context.log);
    seed(onDrive);
    onDrive.unlock(stage(2));
    onDrive.writeUnwritten(writesOver, writesOver);
    seed(onDrive);
    EXPECT_THAT(rig.log, Contains("Db created"));
    EXPECT_EQ(rig.log.back(), "Db already here in Storage");
    EXPECT_EQ(inTheFile(drive.path()), "110000000");
    EXPECT_EQ(std::distance(fs::directory_iterator(drive.path()), {}), 1) << "a draft was left";

    fs::remove(drive.path() / "tavizupook.sqlite");
    int moments = 0;
    killAtEveryMomentOfTheFirstCopy(rig, drive.path(), moments);
    EXPECT_GT(moments, 20);
}

TEST_F(ProgressOnExfat, AQuitSaysWhatTheFileKeepsWhileTheDriveStandsStill) {
    std::optional<Progress> onDrive(std::in_place, at(drive.path()), rig.context.log);
    seed(*onDrive);
    drive.stopAnswering();
    onDrive->unlock(stage(2));
    EXPECT_THAT(onDrive->writeUnwritten(250ms, 300ms), ElementsAre(stage(2)));
    // The commit goes on once the drive answers again, after the quit has said it lost the win.
    drive.answer();
    onDrive.reset();
    EXPECT_EQ(inTheFile(drive.path()), "100000000");
}

TEST_F(ProgressOnExfat, NothingButTheFileThreadWaitsForADriveThatNeverAnswers) {
    drive.stopAnswering();
    setenv("XDG_DATA_HOME", drive.path().c_str(), 1);
    const auto before = std::chrono::steady_clock::now();
    {
        // The folder is made on the file's thread, which stands still at once.
        std::optional<Progress> onDrive(std::in_place, storageFinder(), rig.context.log);
        onDrive->seeDbCreated(rig.context.applicationDirectory);
        EXPECT_EQ(locks(onDrive->stages(1)), "000000000");
        EXPECT_THAT(onDrive->writeUnwritten(250ms, writesOver), IsEmpty()) << "nothing to write";
        onDrive->unlock(stage(2));
        EXPECT_THAT(onDrive->writeUnwritten(250ms, 300ms), ElementsAre(stage(2)));
        EXPECT_LT(std::chrono::steady_clock::now() - before, 1s);
        // It ends once the drive answers, as a quit's cutoff would end it.
        drive.answer();
    }
    unsetenv("XDG_DATA_HOME");
    EXPECT_TRUE(fs::is_directory(drive.path() / "tavizupo"));
}

TEST_F(ProgressFile, SurvivesAKillAtEveryMomentOfAWrite) {
    // The file's thread is started in the process that is killed, as the game's is.
    const auto winInAnotherProcess = [this] {
        Progress game(at(rig.storage.path()), rig.context.log);
        game.unlock(stage(3));
        game.writeUnwritten(writesOver, writesOver);
    };
    for (int moment = 0;; ++moment) {
        fs::remove(file);
        fs::remove(file.string() + "-journal");
        seed();
        win(2);
        if (!killAt(moment, winInAnotherProcess)) {
            EXPECT_GT(moment, 20);
            break;
        }
        seed();
        ASSERT_THAT(inTheFile(), testing::AnyOf("110000000", "111000000")) << moment;
        win(4);
        ASSERT_THAT(inTheFile(), testing::AnyOf("110100000", "111100000")) << moment;
    }
    EXPECT_EQ(inTheFile(), "111000000");
}

/// The progress file's thread, beside the frame's.
struct ProgressThread : ProgressFile {
    using Clock = std::chrono::steady_clock;
};

TEST_F(ProgressThread, NoReadWaitsWhileAnotherProgramWrites) {
    seed();
    win(3);
    std::optional<HoldingProgram> writer(std::in_place, file, HoldingProgram::Hold::toWrite);
    progress.unlock(stage(2));
    const auto before = Clock::now();
    progress.reread();
    // What the file last gave, and the kept win: a stage of the file's stays open, and those that
    // the player has yet to win stay locked.
    EXPECT_EQ(locks(progress.stages(1)), "111000000");
    EXPECT_EQ(locks(progress.worlds()), "100000000");
    EXPECT_LT(Clock::now() - before, 1s) << "a read waited for the file";
    settle(progress);
    EXPECT_EQ(locks(progress.stages(1)), "111000000") << "a read that found the file held";
    EXPECT_TRUE(rig.logged("database is locked"));

    writer.reset();
    EXPECT_EQ(readAgain(progress), "111000000");
    EXPECT_EQ(inTheFile(), "111000000") << "the kept win went in before the read";
}

TEST_F(ProgressThread, LocksEveryRowUntilTheFileHasBeenRead) {
    seed();
    win(3);
    Progress later(at(rig.storage.path()), rig.context.log);
    {
        const HoldingProgram writer(file, HoldingProgram::Hold::toWrite);
        seed(later);
        EXPECT_EQ(locks(later.stages(1)), "000000000");
        later.unlock(stage(5));
        EXPECT_EQ(locks(later.stages(1)), "000010000") << "the session's own win";
        EXPECT_EQ(locks(later.worlds()), "000000000");
    }
    EXPECT_EQ(readAgain(later), "101010000");
}

TEST_F(ProgressThread, AQuitWaitsForAnotherProgramAQuarterOfASecondAndNamesWhatItLost) {
    seed();
    HoldingProgram reader(file);
    progress.unlock(stage(2));
    // The win's own pass waits for the reader to let go: the quit's wait takes that in.
    ASSERT_TRUE(eventually([&] { return fs::exists(file.string() + "-journal"); }));
    const auto before = Clock::now();
    EXPECT_THAT(progress.writeUnwritten(250ms, writesOver), ElementsAre(stage(2)));
    // The reader holds the file for as long as the test likes. Waiting for the pass under way and
    // then a quarter of a second more would take 350 ms.
    EXPECT_GE(Clock::now() - before, 250ms);
    EXPECT_LT(Clock::now() - before, 320ms);
    EXPECT_EQ(inTheFile(), "100000000");
    EXPECT_EQ(locks(progress.stages(1)), "110000000") << "the win still counts";

    reader.letGo();
    EXPECT_THAT(progress.writeUnwritten(250ms, writesOver), IsEmpty());
    EXPECT_EQ(inTheFile(), "110000000");
}

TEST_F(ProgressThread, AQuitWaitsNoLongerThanItsLimit) {
    seed();
    HoldingProgram reader(file);
    progress.unlock(stage(2));
    const auto before = Clock::now();
    EXPECT_THAT(progress.writeUnwritten(20s, 300ms), ElementsAre(stage(2)));
    EXPECT_GE(Clock::now() - before, 300ms);
    EXPECT_LT(Clock::now() - before, 2s);
}

TEST_F(ProgressThread, AQuitGivesUpOnAReadThatWaitsForAnotherProgram) {
    seed();
    const HoldingProgram writer(file, HoldingProgram::Hold::toWrite);
    progress.unlock(stage(2));
    ASSERT_TRUE(eventuallyLogged("database is locked"));
    // A read waits two seconds for a program in the midst of a write. It begins once the pass
    // before it has glanced at the file, a tenth of a second.
    progress.reread();
    std::this_thread::sleep_for(300ms);
    const auto before = Clock::now();
    EXPECT_THAT(progress.writeUnwritten(250ms, writesOver), ElementsAre(stage(2)));
    EXPECT_LT(Clock::now() - before, 1s);
}

TEST_F(ProgressThread, AWinWhoseRowIsGoneIsRefusedOnceKeptAndNamedAtTheQuit) {
    seed();
    execute(file, "DELETE FROM level WHERE id_lev IN (1.02, 1.09); "
                  "UPDATE level SET access = 1 WHERE id_lev = 1.03");
    EXPECT_EQ(readAgain(progress), "101000000") << "each tile shows the row of its own stage";
    const std::string refusal = "the progress file has no row for the win that opens stage 1.";
    progress.unlock(stage(2));
    EXPECT_THAT(progress.writeUnwritten(writesOver, writesOver), ElementsAre(stage(2)));
    EXPECT_TRUE(rig.logged(refusal + "2"));
    // Later passes, and a later win that fails too, say nothing more of it.
    progress.unlock(stage(9));
    win(4);
    EXPECT_EQ(readAgain(progress), "111100001") << "the refused wins still count";
    EXPECT_THAT(progress.writeUnwritten(writesOver, writesOver), ElementsAre(stage(2), stage(9)));
    EXPECT_EQ(rig.timesLogged(refusal + "2"), 1);
    EXPECT_EQ(rig.timesLogged(refusal + "9"), 1);
    EXPECT_EQ(inTheFile(), "101100000");
}

TEST_F(ProgressThread, AWinThatTheFileRefusesHoldsNoLaterOneBack) {
    seed();
    execute(file, "CREATE TRIGGER refuse BEFORE UPDATE ON level WHEN old.id_lev = 1.02 "
                  "BEGIN SELECT RAISE(ABORT, 'refused for good'); END");
    progress.unlock(stage(2));
    win(3);
    EXPECT_TRUE(rig.logged("refused for good"));
    EXPECT_EQ(inTheFile(), "101000000");
    win(4);
    EXPECT_EQ(inTheFile(), "101100000");
    EXPECT_EQ(locks(progress.stages(1)), "111100000") << "the refused win still counts";
    EXPECT_EQ(rig.timesLogged("refused for good"), 1) << "told once until it changes";
}

TEST_F(ProgressThread, AReadThatFailsOnceTheFileWasReadKeepsTheRowsLastKnown) {
    const SmallDrive drive;
    const fs::path onDrive = drive.path() / "tavizupook.sqlite", away = drive.path() / "away";
    std::string before;
    const struct {
        const char* what;
        std::function<void()> spoil, mend;
    } cases[] = {
        {"copied over, and for a moment its first 4 KiB alone",
         [&] {
             std::ostringstream copy;
             copy << std::ifstream(onDrive, std::ios::binary).rdbuf();
             before = copy.str();
             fs::resize_file(onDrive, 4096);
         },
         [&] { std::ofstream(onDrive, std::ios::binary) << before; }},
        {"on a drive that turned read-only", [&] { drive.writable(false); },
         [&] { drive.writable(true); }},
        {"gone for a moment", [&] { fs::rename(onDrive, away); },
         [&] { fs::rename(away, onDrive); }},
    };
    for (const auto& each : cases) {
        fs::remove(onDrive);
        Progress game(at(drive.path()), rig.context.log);
        seed(game);
        game.unlock(stage(3));
        game.writeUnwritten(writesOver, writesOver);
        each.spoil();
        game.unlock(stage(5));
        EXPECT_EQ(readAgain(game), "101010000") << each.what;
        EXPECT_EQ(locks(game.worlds()), "100000000") << each.what;
        each.mend();
        EXPECT_EQ(readAgain(game), "101010000") << each.what;
        EXPECT_EQ(inTheFile(drive.path()), "101010000") << each.what << ": the kept win went in";
    }
}

TEST_F(ProgressThread, MakesTheFirstCopyOnceThereIsRoomAndWritesTheSessionsWinsIntoIt) {
    SmallDrive drive;
    drive.fill();
    const auto files = [&] {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(drive.path()))
            if (entry.path().filename() != "filler")
                names.push_back(entry.path().filename());
        return names;
    };
    Progress onDrive(at(drive.path()), rig.context.log);
    seed(onDrive);
    EXPECT_THAT(rig.log, ElementsAre(HasSubstr("No space left on device")));
    onDrive.unlock(stage(2));
    onDrive.writeUnwritten(writesOver, writesOver);
    EXPECT_THAT(onDrive.stages(1), IsEmpty()) << "every stage is open without a save";
    EXPECT_THAT(files(), IsEmpty()) << "a draft was left";

    drive.empty();
    // A selection screen has the copy tried again, but the session goes on with every stage open.
    EXPECT_EQ(readAgain(onDrive), "");
    EXPECT_THAT(files(), ElementsAre("tavizupook.sqlite"));
    EXPECT_EQ(rig.timesLogged("Db created"), 1);
    EXPECT_EQ(inTheFile(drive.path()), "110000000");
    EXPECT_THAT(onDrive.stages(1), IsEmpty());
}

} // namespace
} // namespace tavi
