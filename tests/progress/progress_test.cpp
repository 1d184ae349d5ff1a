#include "harness/matchers.h"
#include "progress/progress.h"

#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

namespace tavi {
namespace {

namespace fs = std::filesystem;

struct ProgressFile : testing::Test {
    /// A digit for each row: 1 where it is open.
    static std::string locks(const std::vector<ProgressRow>& rows) {
        std::string digits;
        for (const ProgressRow& row : rows)
            digits += row.access ? '1' : '0';
        return digits;
    }

    static UnlockTarget stage(int number) { return {UnlockTarget::Table::level, 1, number}; }
    void seed() const { progress.seeDbCreated(rig.context.applicationDirectory); }

    Rig rig;
    fs::path file = rig.storage.path() / "tavizupook.sqlite";
    Progress progress{rig.storage.path(), rig.context.log};
};

TEST_F(ProgressFile, IsSeededOnceAndThenKept) {
    seed();
    EXPECT_TRUE(progress.unlock(stage(7)));
    seed();
    EXPECT_THAT(rig.log, ElementsAre("Db created", "Db already here in Storage"));
    EXPECT_EQ(locks(progress.stages(1)), "100000100");
    EXPECT_EQ(locks(progress.stages(6)), "100000000");
    EXPECT_EQ(locks(progress.worlds()), "100000000");
    EXPECT_EQ(rig.log.back(), "the database opened successfully");
}

TEST_F(ProgressFile, IsNotMadeWithoutASeed) {
    progress.seeDbCreated(rig.storage.path());
    EXPECT_THAT(rig.log, ElementsAre("DB Not Found", HasSubstr("tavizupo.sqlite")));
    rig.log.clear();
    EXPECT_THAT(progress.worlds(), IsEmpty());
    EXPECT_THAT(rig.log,
                ElementsAre(HasSubstr("Error message:"), HasSubstr("Details:"), testing::_));
    EXPECT_FALSE(progress.unlock(stage(2)));
    EXPECT_TRUE(fs::is_empty(rig.storage.path()));
}

TEST_F(ProgressFile, IsNeverReplacedEvenWhenDamaged) {
    std::ofstream(file) << "not a database";
    seed();
    EXPECT_THAT(progress.stages(1), IsEmpty());
    EXPECT_FALSE(progress.unlock(stage(2)));
    EXPECT_EQ(fs::file_size(file), 14);
}

TEST_F(ProgressFile, IsNotLeftHalfWrittenOnAFullDisk) {
    const auto seedOnFullDisk = [this] {
        const rlimit room{5000, 5000};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &room);
        seed();
        _exit(rig.logged("Db created"));
    };
    EXPECT_EXIT(seedOnFullDisk(), testing::ExitedWithCode(0), "");
    EXPECT_TRUE(fs::is_empty(rig.storage.path()));
}

TEST_F(ProgressFile, ThatCannotBeWrittenLocksNothing) {
    seed();
    fs::permissions(file, fs::perms::owner_read | fs::perms::others_read);
    fs::permissions(rig.storage.path(), fs::perms::others_exec, fs::perm_options::add);
    const auto readAsPlayer = [this] {
        constexpr uid_t nobody = 65534; // Root could write to it all the same.
        _exit((getuid() == 0 && setuid(nobody) != 0) || !progress.stages(1).empty());
    };
    EXPECT_EXIT(readAsPlayer(), testing::ExitedWithCode(0), "");
}

/// Runs `work` in a process that is killed on entering or leaving its n-th system call. Says
/// whether it lived that long.
bool killAt(int moment, const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0 && raise(SIGSTOP) == 0)
            work();
        _exit(0);
    }
    int status = 0;
    for (waitpid(child, &status, 0); WIFSTOPPED(status); waitpid(child, &status, 0))
        moment-- > 0 ? ptrace(PTRACE_SYSCALL, child, nullptr, nullptr) : kill(child, SIGKILL);
    return WIFSIGNALED(status);
}

TEST_F(ProgressFile, SurvivesAKillAtEveryMomentOfTheFirstCopy) {
    int moment = 0;
    for (; killAt(moment, [this] { seed(); }); ++moment) {
        seed();
        ASSERT_EQ(locks(progress.stages(6)), "100000000") << "moment " << moment;
        fs::remove(file);
    }
    EXPECT_GT(moment, 20);
}

TEST_F(ProgressFile, SurvivesAKillAtEveryMomentOfAWrite) {
    for (int moment = 0;; ++moment) {
        fs::remove(file);
        fs::remove(file.string() + "-journal");
        seed();
        progress.unlock(stage(2));
        if (!killAt(moment, [this] { progress.unlock(stage(3)); })) {
            EXPECT_GT(moment, 20);
            break;
        }
        seed();
        ASSERT_THAT(locks(progress.stages(1)), testing::AnyOf("110000000", "111000000")) << moment;
        ASSERT_TRUE(progress.unlock(stage(4))) << moment;
    }
    EXPECT_EQ(locks(progress.stages(1)), "111000000");
}

} // namespace
} // namespace tavi
