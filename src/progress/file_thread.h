#pragma once

#include "progress/connection.h"
#include "progress/progress_row.h"
#include "progress/unlock_target.h"

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace tavi {

/// What a selection screen's query gives, keyed by the query.
using Answers = std::map<std::string, std::vector<ProgressRow>>;

/// Gives the folder of the progress file, made if need be, or an empty path when there is none.
using FindFolder = std::function<std::filesystem::path()>;

/// The progress file's own thread: the only one that touches storage. It finds the folder, makes
/// the first copy, reads what the selection screens show and writes the wins, one commit each and
/// in the order they came, so that no frame waits for the disk or for another program that holds
/// the file. A win stays kept until the file has taken it, and every pass offers the file all that
/// are kept.
class FileThread {
public:
    /// `queries` are those that a selection screen may read. `findFolder` is called on the thread,
    /// first: finding the folder may make it, on storage that may never answer. `readDone` runs on
    /// the thread, with its lock held, each time a read that was asked for is over and its rows are
    /// stored.
    FileThread(FindFolder findFolder, Log log, std::vector<std::string> queries,
               std::function<void()> readDone);
    FileThread(const FileThread&) = delete;
    FileThread& operator=(const FileThread&) = delete;
    /// Lets the write under way end, but starts no other.
    ~FileThread();

    /// Called once, before anything else is asked: has the seed copied into the file unless it is
    /// there already, and then every query read, as a reread would. A copy that fails, or a file
    /// that this first read cannot read, leaves every stage open for the session; each later pass
    /// tries a copy that failed again.
    void start(std::filesystem::path seed);

    /// Counts the win at once, and asks for a pass. `whenWritten` runs on the file's thread once
    /// the file has the win. A win whose row the file lacks is refused: kept for the session, and
    /// never offered again.
    void add(const UnlockTarget& win, std::function<void()> whenWritten);
    /// Asks for a pass of the kept wins, and then for a read of every query; returns at once.
    void reread();
    /// Whether a read that was asked for is still to come.
    bool reading() const;
    /// Asks for a last pass, which waits for another program until `othersPatience` from now at
    /// most, the pass under way included, and waits for it, and for our own writing before it,
    /// `limit` at most. Gives the wins that the file lacks then: a commit still under way is
    /// stopped short of lasting, unless it is in the very step that makes it last, whose outcome
    /// is then waited for.
    std::vector<UnlockTarget> finish(std::chrono::milliseconds othersPatience,
                                     std::chrono::milliseconds limit);

    /// What a screen shows of a query, as one moment saw it.
    struct Known {
        /// The session began without a file to keep its wins, or with one it could not read.
        bool everyStageOpen = false;
        /// What the file last gave; none before a read has.
        std::optional<std::vector<ProgressRow>> rows;
        std::vector<UnlockTarget> kept;
    };
    Known known(const std::string& query) const;

private:
    struct Kept {
        UnlockTarget win;
        std::function<void()> whenWritten;
        bool refused = false; ///< The file has no row for it.
    };
    using Deadline = std::chrono::steady_clock::time_point;

    /// What a statement's wait for the file is given.
    struct Patience {
        const FileThread& owner;
        /// A read's own, which a quit cuts short. A write waits as long as its pass.
        std::optional<Deadline> readUntil;
    };

    /// With the lock held.
    std::vector<UnlockTarget> keptWins() const;
    /// With the lock held. Gives the number of the pass.
    std::uint64_t askForPass();
    /// Runs what was asked, in turn, until the end.
    void work();
    void firstCopy(const std::filesystem::path& seed);
    void copyAgain();
    void pass();
    bool write(const Kept& kept, const Log& failed);
    /// Throws std::runtime_error when the commit fails, or a quit stopped it short.
    void commitWin(const Connection& connection, const UnlockTarget& win, Answers& answers);
    void refuse(const UnlockTarget& win);
    /// With the lock held: the win is in the file, which then gives `answers`.
    void written(const UnlockTarget& win, Answers& answers);
    /// `told` logs that the file opened, as a start does not.
    void read(bool told);
    Answers answersOf(const Connection& connection) const;
    /// Logs what went wrong in one kind of work, unless it went wrong the same way the last time.
    void logFailure(std::vector<std::string>& last, std::vector<std::string> lines);
    /// SQLite's busy handler: it waits for another program until the patience is over.
    static int whileHeld(void* patience, int count);

    const FindFolder findFolder_;
    const Log log_;
    const std::function<void()> readDone_;
    const std::vector<std::string> queries_;

    mutable std::mutex lock_;
    std::condition_variable changed_;
    std::optional<std::filesystem::path> starting_; ///< The seed, until the copy has been tried.
    std::vector<Kept> kept_;
    Answers known_;
    bool everyStageOpen_ = false;
    std::uint64_t passesAsked_ = 0, passesDone_ = 0;
    std::uint64_t readsAsked_ = 0, readsDone_ = 0;
    /// Until when a pass waits for another program: a glance from its start, or a quit's own.
    Deadline passUntil_{}, quitUntil_{};
    bool quitting_ = false; ///< While a last pass is waited for: a read is of no use then.
    /// Once a quit has given the wins that the file lacks, and until the next pass is asked for:
    /// no commit may last then, or the quit would have said what is not so.
    bool over_ = false;
    bool lasting_ = false; ///< While a commit is in the step that makes it last.
    bool running_ = false; ///< Once the thread has started.
    bool stopping_ = false;

    // Touched by the file's thread alone.
    std::filesystem::path file_;                ///< Empty when there is no storage.
    std::optional<std::filesystem::path> seed_; ///< Set while the first copy is missing.
    bool readBefore_ = false;                   ///< Whether a read has been tried yet.
    std::vector<std::string> lastCopyFailure_, lastWriteFailure_, lastReadFailure_;

    std::thread thread_; ///< Last, so that it starts on a whole object.
};

} // namespace tavi
