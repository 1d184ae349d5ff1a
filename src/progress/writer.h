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

/// The progress file's own thread: the only one that opens it. It makes the first copy, reads what
/// the selection screens show and writes the wins, one commit each and in the order they came, so
/// that no frame waits for the disk or for another program that holds the file. A win stays kept
/// until the file has taken it, and every pass offers the file all that are kept.
class Writer {
public:
    /// `queries` are those that a selection screen may read. `readDone` runs on the writer's
    /// thread, with its lock held, each time a read that was asked for is over and its rows are
    /// stored.
    Writer(std::filesystem::path file, Log log, std::vector<std::string> queries,
           std::function<void()> readDone);
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    /// Lets the write under way end, but starts no other.
    ~Writer();

    /// Copies the seed into the file unless it is there already, and then reads every query once.
    /// A copy that fails leaves every stage open for the session, and each later pass tries again.
    void start(std::filesystem::path seed);

    /// Counts the win at once, and asks for a pass. `whenWritten` runs on the writer's thread once
    /// the file has the win.
    void add(const UnlockTarget& win, std::function<void()> whenWritten);
    /// Asks for a pass of the kept wins, and then for a read of every query; returns at once.
    void reread();
    /// Whether a read that was asked for is still to come.
    bool reading() const;
    /// Asks for a last pass that waits for another program `othersPatience` at most from its
    /// start, and waits for it, and for our own writing before it, `limit` at most. Gives the wins
    /// that the file has not taken by then.
    std::vector<UnlockTarget> finish(std::chrono::milliseconds othersPatience,
                                     std::chrono::milliseconds limit);

    /// What a screen shows of a query, as one moment saw it.
    struct Known {
        bool everyStageOpen = false; ///< The session began without a file to keep its wins.
        /// What the file last gave; none before the first read has.
        std::optional<std::vector<ProgressRow>> rows;
        std::vector<UnlockTarget> kept;
    };
    Known known(const std::string& query) const;

private:
    struct Kept {
        UnlockTarget win;
        std::function<void()> whenWritten;
    };
    using Deadline = std::chrono::steady_clock::time_point;

    /// What a statement's wait for the file is given.
    struct Patience {
        const Writer& writer;
        Deadline until;
        bool givenUpAtQuit; ///< A read is of no use once the game quits.
    };

    /// With the lock held.
    std::vector<UnlockTarget> keptWins() const;
    /// With the lock held. Gives the number of the pass.
    std::uint64_t askForPass(std::chrono::milliseconds othersPatience);
    /// Runs what was asked, in turn, until the end.
    void work();
    /// Says whether the file is there to be read.
    bool firstCopy(const std::filesystem::path& seed);
    void copyAgain();
    void pass(std::chrono::milliseconds othersPatience);
    bool write(const UnlockTarget& win, Deadline deadline, const Log& failed);
    void read(bool told);
    Answers answersOf(const Connection& connection) const;
    /// Logs what went wrong in one kind of work, unless it went wrong the same way the last time.
    void logFailure(std::vector<std::string>& last, std::vector<std::string> lines);
    /// SQLite's busy handler: it waits for another program until the patience is over.
    static int whileHeld(void* patience, int count);

    const std::filesystem::path file_;
    const Log log_;
    const std::vector<std::string> queries_;
    const std::function<void()> readDone_;

    mutable std::mutex lock_;
    std::condition_variable changed_;
    std::optional<std::filesystem::path> starting_; ///< The seed, until the start has been made.
    std::vector<Kept> kept_;
    Answers known_;
    bool everyStageOpen_ = false;
    std::uint64_t passesAsked_ = 0, passesDone_ = 0;
    std::uint64_t readsAsked_ = 0, readsDone_ = 0;
    std::chrono::milliseconds othersPatience_{}; ///< For the next pass.
    bool quitting_ = false;                      ///< While a last pass is waited for.
    bool stopping_ = false;

    // Touched by the writer's thread alone.
    std::optional<std::filesystem::path> seed_; ///< Set while the first copy is missing.
    std::vector<std::string> lastCopyFailure_, lastWriteFailure_, lastReadFailure_;

    std::thread thread_; ///< Last, so that it starts on a whole object.
};

} // namespace tavi
