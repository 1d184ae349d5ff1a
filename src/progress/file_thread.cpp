#include "progress/file_thread.h"

#include "progress/commit_point.h"
#include "progress/first_copy.h"
#include "progress/rows.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace tavi {
namespace {

using namespace std::chrono_literals;

/// How long a commit waits for another program that only glances at the file, as a selection
/// screen of another copy of the game does. One that holds it for longer leaves the win kept for a
/// later pass.
constexpr std::chrono::milliseconds aGlance = 100ms;

/// A read is not held up by another program that merely reads too, only by one in the midst of a
/// write, which is short. One that never ends must not keep the wins waiting behind the read.
constexpr std::chrono::milliseconds patienceToRead = 2s;

/// How long a quit waits past its limit for a commit in the step that makes it last, a single
/// deletion: past that the disk has stopped answering, and the win is named as lost.
constexpr std::chrono::milliseconds lastStep = 1s;

/// How often a statement looks again at a file that another program holds.
constexpr std::chrono::milliseconds lookAgain = 10ms;

std::string updateOf(const UnlockTarget& target) {
    const std::string world = std::to_string(target.world);
    if (target.table == UnlockTarget::Table::niveaux)
        return "UPDATE niveaux SET access = :access WHERE id_niv = " + world;
    // Spelt out like the seed's ids: a computed 1 + 0.07 need not equal the stored 1.07.
    return "UPDATE level SET access = :access WHERE id_lev = " + world + ".0" +
           std::to_string(target.stage);
}

void execute(const Connection& connection, const std::string& sql) {
    step(prepare(connection, sql));
}

/// What went wrong last on the connection, or that it never opened.
int errorOf(const Connection& connection) {
    return connection ? sqlite3_errcode(connection.get()) : SQLITE_CANTOPEN;
}

/// Another program holds the file: it may let go, and the file is no worse for it.
bool held(const Connection& connection) {
    const int status = errorOf(connection);
    return status == SQLITE_BUSY || status == SQLITE_LOCKED;
}

bool damaged(const Connection& connection) {
    const int status = errorOf(connection);
    return status == SQLITE_NOTADB || status == SQLITE_CORRUPT;
}

std::filesystem::path fileIn(const std::filesystem::path& folder) {
    return folder.empty() ? folder : folder / "tavizupook.sqlite";
}

} // namespace

FileThread::FileThread(FindFolder findFolder, Log log, std::vector<std::string> queries,
                       std::function<void()> readDone)
    : findFolder_(std::move(findFolder)), log_(std::move(log)), readDone_(std::move(readDone)),
      queries_(std::move(queries)), thread_([this] { work(); }) {
    // A process forked while the thread starts up might copy a lock that the start holds, as a
    // sanitizer's allocator does, and any thread of its own would then wait for it for ever.
    std::unique_lock lock(lock_);
    changed_.wait(lock, [this] { return running_; });
}

FileThread::~FileThread() {
    {
        const std::scoped_lock lock(lock_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void FileThread::start(std::filesystem::path seed) {
    {
        const std::scoped_lock lock(lock_);
        starting_ = std::move(seed);
        // The read after the copy is asked for as any other, and so counts as one.
        ++readsAsked_;
    }
    changed_.notify_all();
}

void FileThread::add(const UnlockTarget& win, std::function<void()> whenWritten) {
    {
        const std::scoped_lock lock(lock_);
        if (std::ranges::find(kept_, win, &Kept::win) == kept_.end())
            kept_.push_back({.win = win, .whenWritten = std::move(whenWritten)});
        askForPass();
    }
    changed_.notify_all();
}

void FileThread::reread() {
    {
        const std::scoped_lock lock(lock_);
        if (!kept_.empty())
            askForPass();
        ++readsAsked_;
    }
    changed_.notify_all();
}

bool FileThread::reading() const {
    const std::scoped_lock lock(lock_);
    return readsDone_ != readsAsked_;
}

std::vector<UnlockTarget> FileThread::finish(std::chrono::milliseconds othersPatience,
                                             std::chrono::milliseconds limit) {
    const Deadline now = std::chrono::steady_clock::now();
    std::unique_lock lock(lock_);
    // Nothing to write: storage that never answers holds no quit up.
    if (!kept_.empty()) {
        quitting_ = true;
        quitUntil_ = now + othersPatience;
        const std::uint64_t asked = askForPass();
        changed_.notify_all();
        changed_.wait_until(lock, now + limit, [&] { return passesDone_ >= asked; });
        quitting_ = false;
    }
    over_ = true;
    changed_.wait_until(lock, now + limit + lastStep, [this] { return !lasting_; });
    return keptWins();
}

std::uint64_t FileThread::askForPass() {
    over_ = false;
    return ++passesAsked_;
}

FileThread::Known FileThread::known(const std::string& query) const {
    const std::scoped_lock lock(lock_);
    Known known{.everyStageOpen = everyStageOpen_, .rows = {}, .kept = keptWins()};
    if (const auto found = known_.find(query); found != known_.end())
        known.rows = found->second;
    return known;
}

std::vector<UnlockTarget> FileThread::keptWins() const {
    std::vector<UnlockTarget> wins;
    for (const Kept& each : kept_)
        wins.push_back(each.win);
    return wins;
}

void FileThread::work() {
    std::unique_lock lock(lock_);
    running_ = true;
    changed_.notify_all();
    for (bool found = false;; found = true) {
        changed_.wait(lock, [this] {
            return stopping_ || passesAsked_ != passesDone_ || readsAsked_ != readsDone_;
        });
        if (stopping_)
            return;
        // Once there is work, and not before: a thread that is never asked for any, as in a
        // process that a test forks, then stays as still as one that waits.
        if (!found) {
            lock.unlock();
            file_ = fileIn(findFolder_());
            lock.lock();
        }
        // First of all, since the wins and the reads need the file.
        const std::optional<std::filesystem::path> seed = std::exchange(starting_, std::nullopt);
        if (seed) {
            lock.unlock();
            firstCopy(*seed);
            lock.lock();
        }
        // Wins first, so that a read gives what the screen would show anyway.
        if (const std::uint64_t asked = passesAsked_; asked != passesDone_) {
            lock.unlock();
            pass();
            lock.lock();
            passesDone_ = asked;
            changed_.notify_all();
        }
        if (const std::uint64_t asked = readsAsked_; asked != readsDone_) {
            // The session's rows would go unread.
            if (!everyStageOpen_) {
                lock.unlock();
                read(!seed);
                lock.lock();
            }
            readsDone_ = asked;
            changed_.notify_all();
            // Under the lock, so that whoever sees the read done has been told too.
            if (readDone_)
                readDone_();
        }
    }
}

void FileThread::firstCopy(const std::filesystem::path& seed) {
    try {
        if (!exists(seed))
            log_("DB Not Found");
        if (file_.empty())
            throw std::runtime_error("there is no application storage");
        removeAbandonedDrafts(file_);
        // An empty file is what a first copy that was cut short leaves.
        const bool created = (!exists(file_) || is_empty(file_)) && makeFirstCopy(seed, file_);
        log_(created ? "Db created" : "Db already here in Storage");
        return;
    } catch (const std::runtime_error& error) {
        logFailure(lastCopyFailure_, {error.what()});
    }
    // A full disk may get room, and the session's wins then go into the copy. The session keeps
    // every stage open all the same, whatever a late copy says.
    if (!file_.empty())
        seed_ = seed;
    const std::scoped_lock lock(lock_);
    everyStageOpen_ = true;
}

void FileThread::copyAgain() {
    if (!seed_)
        return;
    try {
        log_(makeFirstCopy(*seed_, file_) ? "Db created" : "Db already here in Storage");
        logFailure(lastCopyFailure_, {});
        seed_.reset();
    } catch (const std::runtime_error& error) {
        logFailure(lastCopyFailure_, {error.what()});
    }
}

void FileThread::pass() {
    std::vector<Kept> wins;
    {
        const std::scoped_lock lock(lock_);
        passUntil_ = std::chrono::steady_clock::now() + aGlance;
        std::ranges::copy_if(kept_, std::back_inserter(wins),
                             [](const Kept& each) { return !each.refused; });
    }
    if (wins.empty())
        return;
    copyAgain();
    // Each kept win tends to fail as the one before, and so is told of once.
    std::vector<std::string> failures;
    const Log collect = [&](const std::string& line) {
        if (std::ranges::find(failures, line) == failures.end())
            failures.push_back(line);
    };
    // Each win is a commit of its own, which sets a row that no other sets: one that the file
    // refuses for good holds none of the later ones back.
    for (const Kept& each : wins) {
        if (const std::scoped_lock lock(lock_); stopping_ || over_)
            return;
        if (write(each, collect) && each.whenWritten)
            each.whenWritten();
    }
    logFailure(lastWriteFailure_, std::move(failures));
}

bool FileThread::write(const Kept& kept, const Log& failed) {
    Patience patience{*this, std::nullopt};
    const Connection connection = openToWrite(file_, failed);
    if (connection)
        sqlite3_busy_handler(connection.get(), whileHeld, &patience);
    try {
        execute(connection, "BEGIN IMMEDIATE");
        const Statement update = prepare(connection, updateOf(kept.win));
        sqlite3_bind_int(update.get(), sqlite3_bind_parameter_index(update.get(), ":access"), 1);
        step(update);
        if (sqlite3_changes(connection.get()) == 0) {
            refuse(kept.win);
            return false;
        }
        // What the file holds once this commits, while no other writer can come in between.
        Answers answers = answersOf(connection);
        commitWin(connection, kept.win, answers);
        return true;
    } catch (const std::runtime_error& error) {
        // A commit that a quit stopped short is no failure of the file's.
        if (const std::scoped_lock lock(lock_); !over_)
            failed(error.what());
        return false;
    }
}

void FileThread::commitWin(const Connection& connection, const UnlockTarget& win,
                           Answers& answers) {
    // Not once a quit has named the win as lost, and the quit waits for a step under way.
    const auto mayLast = [this] {
        const std::scoped_lock lock(lock_);
        lasting_ = !over_;
        return lasting_;
    };
    const auto tried = [&](bool lasted) {
        {
            const std::scoped_lock lock(lock_);
            lasting_ = false;
            if (lasted)
                written(win, answers);
        }
        changed_.notify_all();
    };
    if (!commit(connection, {.mayLast = mayLast, .tried = tried})) {
        // The commit itself made it last, as in a journal mode that another program chose.
        const std::scoped_lock lock(lock_);
        written(win, answers);
    }
}

void FileThread::refuse(const UnlockTarget& win) {
    // Said once: the row will not come back while the game runs, and the win is never offered
    // again, so that a quit names it.
    log_("the progress file has no row for the win that opens " + nameOf(win));
    const std::scoped_lock lock(lock_);
    std::ranges::find(kept_, win, &Kept::win)->refused = true;
}

void FileThread::written(const UnlockTarget& win, Answers& answers) {
    // In one step, so that a screen sees the win in the one or the other.
    std::erase_if(kept_, [&](const Kept& kept) { return kept.win == win; });
    for (auto& [query, rows] : answers)
        known_[query] = std::move(rows);
}

void FileThread::read(bool told) {
    const bool atStart = !std::exchange(readBefore_, true);
    std::vector<std::string> failures;
    const Log collect = [&](const std::string& line) { failures.push_back(line); };
    Patience patience{*this, std::chrono::steady_clock::now() + patienceToRead};
    const Connection connection = openToWrite(file_, collect);
    if (connection) {
        if (told)
            log_("the database opened successfully");
        sqlite3_busy_handler(connection.get(), whileHeld, &patience);
    }
    Answers answers;
    try {
        answers = answersOf(connection);
    } catch (const std::runtime_error& error) {
        failures.emplace_back(error.what());
        if (atStart && damaged(connection))
            failures.push_back(file_.string() +
                               " is damaged: every stage is open, and no progress is kept, until "
                               "it is deleted");
        logFailure(lastReadFailure_, std::move(failures));
        // Found at the start, a file that cannot be read cannot be saved to either, and so locks
        // nothing. Later, it is most likely a moment's: a copy over it, a change of its rights. The
        // rows last known stand until a read succeeds, as they do while another program holds it.
        if (atStart && !held(connection)) {
            const std::scoped_lock lock(lock_);
            everyStageOpen_ = true;
        }
        return;
    }
    logFailure(lastReadFailure_, std::move(failures));
    const std::scoped_lock lock(lock_);
    for (auto& [query, rows] : answers)
        known_[query] = std::move(rows);
}

Answers FileThread::answersOf(const Connection& connection) const {
    Answers answers;
    for (const std::string& query : queries_)
        answers[query] = readRows(connection, query);
    return answers;
}

void FileThread::logFailure(std::vector<std::string>& last, std::vector<std::string> lines) {
    if (lines != last)
        for (const std::string& line : lines)
            log_(line);
    last = std::move(lines);
}

int FileThread::whileHeld(void* data, int /*count*/) {
    const auto& patience = *static_cast<const Patience*>(data);
    bool over = false;
    Deadline until;
    {
        const std::scoped_lock lock(patience.owner.lock_);
        over = patience.owner.stopping_ || (patience.readUntil && patience.owner.quitting_);
        // A quit's wait for another program is counted from the quit, and takes in the pass under
        // way, whatever that had waited before.
        const FileThread& owner = patience.owner;
        until = patience.readUntil.value_or(owner.quitting_ ? owner.quitUntil_ : owner.passUntil_);
    }
    const auto now = std::chrono::steady_clock::now();
    if (over || now >= until)
        return 0;
    // Soon enough after the other program lets go, and seldom enough that a wait of seconds costs
    // next to nothing of the processor.
    std::this_thread::sleep_for(
        std::min<std::chrono::steady_clock::duration>(lookAgain, until - now));
    return 1;
}

} // namespace tavi
