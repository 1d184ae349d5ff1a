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

/// Writes the wins into the progress file on a thread of its own, one commit each and in the order
/// they came, so that no frame waits for the disk or for another program that holds the file. A
/// win stays kept until the file has taken it, and every pass offers the file all that are kept.
class Writer {
public:
    /// `queries` are those that a selection screen may read, answered during our own commit.
    Writer(std::filesystem::path file, Log log, std::vector<std::string> queries);
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    /// Lets the write under way end, but starts no other.
    ~Writer();

    /// Until it has been made, each pass first tries to copy the seed into the file.
    void copyFirstFrom(std::filesystem::path seed);

    /// Counts the win at once, and asks for a pass. `whenWritten` runs on the writer's thread once
    /// the file has the win.
    void add(const UnlockTarget& win, std::function<void()> whenWritten);
    /// Asks for a pass when a win is kept, and returns at once.
    void retry();
    /// Asks for a pass that waits for another program until `patience` is over, and waits as long
    /// for it, and for the write under way before it.
    void finish(std::chrono::milliseconds patience);

    std::vector<UnlockTarget> kept() const;

    /// While our own commit is under way, what `query` will read once it is over. A reader that
    /// found the file held has this asked, and does not wait for ourselves.
    std::optional<std::vector<ProgressRow>> committing(const std::string& query) const;

    /// Held while our own screens read the file. A commit waits for those reads, which are short
    /// and do not wait for it, rather than give up on them as on another program.
    class Reading {
    public:
        explicit Reading(Writer& writer);
        Reading(const Reading&) = delete;
        Reading& operator=(const Reading&) = delete;
        ~Reading();

    private:
        Writer& writer_;
    };

private:
    struct Kept {
        UnlockTarget win;
        std::function<void()> whenWritten;
    };
    using Deadline = std::chrono::steady_clock::time_point;

    /// What a commit's wait for the file is given.
    struct Patience {
        const Writer& writer;
        Deadline until;
    };

    void ask(Deadline deadline);
    void work();
    void pass(Deadline deadline);
    void copyFirst();
    bool write(const UnlockTarget& win, Deadline deadline);
    Answers answersOf(const Connection& connection) const;
    void publish(std::optional<Answers> answers);
    /// SQLite's busy handler for a commit: it waits for our own reads, and for others until the
    /// patience is over.
    static int whileHeld(void* patience, int count);

    const std::filesystem::path file_;
    const Log log_;
    const std::vector<std::string> queries_;

    mutable std::mutex lock_;
    std::condition_variable changed_;
    std::vector<Kept> kept_;
    std::optional<std::filesystem::path> seed_; ///< Set while the first copy is missing.
    std::optional<Answers> committing_;
    int ownReads_ = 0;
    std::uint64_t asked_ = 0, done_ = 0; ///< Passes asked for, and the last one that ended.
    Deadline deadline_{};
    bool stopping_ = false;

    std::thread thread_; ///< Last, so that it starts on a whole object.
};

} // namespace tavi
