#include "progress/writer.h"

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

/// Another program holds the file: it may let go, and the file is no worse for it.
bool held(const Connection& connection) {
    const int status = connection ? sqlite3_errcode(connection.get()) : SQLITE_CANTOPEN;
    return status == SQLITE_BUSY || status == SQLITE_LOCKED;
}

} // namespace

Writer::Writer(std::filesystem::path file, Log log, std::vector<std::string> queries,
               std::function<void()> readDone)
    : file_(std::move(file)), log_(std::move(log)), queries_(std::move(queries)),
      readDone_(std::move(readDone)), thread_([this] { work(); }) {}

Writer::~Writer() {
    {
        const std::scoped_lock lock(lock_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void Writer::start(std::filesystem::path seed) {
    {
        const std::scoped_lock lock(lock_);
        starting_ = std::move(seed);
        ++readsAsked_;
    }
    changed_.notify_all();
}

void Writer::add(const UnlockTarget& win, std::function<void()> whenWritten) {
    {
        const std::scoped_lock lock(lock_);
        if (std::ranges::find(kept_, win, &Kept::win) == kept_.end())
            kept_.push_back({win, std::move(whenWritten)});
        askForPass(aGlance);
    }
    changed_.notify_all();
}

void Writer::reread() {
    {
        const std::scoped_lock lock(lock_);
        if (!kept_.empty())
            askForPass(aGlance);
        ++readsAsked_;
    }
    changed_.notify_all();
}

bool Writer::reading() const {
    const std::scoped_lock lock(lock_);
    return readsDone_ != readsAsked_;
}

std::vector<UnlockTarget> Writer::finish(std::chrono::milliseconds othersPatience,
                                         std::chrono::milliseconds limit) {
    const Deadline deadline = std::chrono::steady_clock::now() + limit;
    std::unique_lock lock(lock_);
    quitting_ = true;
    const std::uint64_t asked = askForPass(othersPatience);
    changed_.notify_all();
    changed_.wait_until(lock, deadline, [&] { return passesDone_ >= asked; });
    quitting_ = false;
    return keptWins();
}

std::uint64_t Writer::askForPass(std::chrono::milliseconds othersPatience) {
    // The next pass answers every ask since the last, and so has the longest patience of all.
    othersPatience_ = std::max(othersPatience_, othersPatience);
    return ++passesAsked_;
}

Writer::Known Writer::known(const std::string& query) const {
    const std::scoped_lock lock(lock_);
    Known known{.everyStageOpen = everyStageOpen_, .rows = {}, .kept = keptWins()};
    if (const auto found = known_.find(query); found != known_.end())
        known.rows = found->second;
    return known;
}

std::vector<UnlockTarget> Writer::keptWins() const {
    std::vector<UnlockTarget> wins;
    for (const Kept& each : kept_)
        wins.push_back(each.win);
    return wins;
}

void Writer::work() {
    std::unique_lock lock(lock_);
    for (;;) {
        changed_.wait(lock, [this] {
            return stopping_ || passesAsked_ != passesDone_ || readsAsked_ != readsDone_;
        });
        if (stopping_)
            return;
        const std::uint64_t readsBefore = readsDone_;
        if (std::optional<std::filesystem::path> seed = std::exchange(starting_, std::nullopt)) {
            lock.unlock();
            if (firstCopy(*seed))
                read(false);
            lock.lock();
            ++readsDone_;
            changed_.notify_all();
        }
        // Wins first, so that a read gives what the screen would show anyway.
        if (const std::uint64_t asked = passesAsked_; asked != passesDone_) {
            const auto patience = std::exchange(othersPatience_, {});
            lock.unlock();
            pass(patience);
            lock.lock();
            passesDone_ = asked;
            changed_.notify_all();
        }
        if (const std::uint64_t asked = readsAsked_; asked != readsDone_) {
            // The session's rows would go unread, and no read is of use to a game that quits.
            if (!quitting_ && !everyStageOpen_) {
                lock.unlock();
                read(true);
                lock.lock();
            }
            readsDone_ = asked;
            changed_.notify_all();
        }
        // Under the lock, so that whoever sees the read done has been told too.
        if (readsDone_ != readsBefore && readDone_)
            readDone_();
    }
}

bool Writer::firstCopy(const std::filesystem::path& seed) {
    try {
        if (!exists(seed))
            log_("DB Not Found");
        if (file_.empty())
            throw std::runtime_error("there is no application storage");
        removeAbandonedDrafts(file_);
        // An empty file is what a first copy that was cut short leaves.
        const bool created = (!exists(file_) || is_empty(file_)) && makeFirstCopy(seed, file_);
        log_(created ? "Db created" : "Db already here in Storage");
        return true;
    } catch (const std::runtime_error& error) {
        logFailure(lastCopyFailure_, {error.what()});
    }
    // A full disk may get room, and the session's wins then go into the copy. The session keeps
    // every stage open all the same, whatever a late copy says.
    if (!file_.empty())
        seed_ = seed;
    const std::scoped_lock lock(lock_);
    everyStageOpen_ = true;
    return false;
}

void Writer::copyAgain() {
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

void Writer::pass(std::chrono::milliseconds othersPatience) {
    const Deadline deadline = std::chrono::steady_clock::now() + othersPatience;
    std::vector<Kept> wins;
    {
        const std::scoped_lock lock(lock_);
        wins = kept_;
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
        if (const std::scoped_lock lock(lock_); stopping_)
            return;
        if (!write(each.win, deadline, collect))
            continue;
        if (each.whenWritten)
            each.whenWritten();
    }
    logFailure(lastWriteFailure_, std::move(failures));
}

bool Writer::write(const UnlockTarget& win, Deadline deadline, const Log& failed) {
    Patience patience{*this, deadline, false};
    const Connection connection = openToWrite(file_, failed);
    if (connection)
        sqlite3_busy_handler(connection.get(), whileHeld, &patience);
    try {
        execute(connection, "BEGIN IMMEDIATE");
        const Statement update = prepare(connection, updateOf(win));
        sqlite3_bind_int(update.get(), sqlite3_bind_parameter_index(update.get(), ":access"), 1);
        step(update);
        // What the file holds once this commits, while no other writer can come in between.
        Answers answers = answersOf(connection);
        execute(connection, "COMMIT");
        const std::scoped_lock lock(lock_);
        // In one step, so that a screen sees the win in the one or the other.
        std::erase_if(kept_, [&](const Kept& kept) { return kept.win == win; });
        for (auto& [query, rows] : answers)
            known_[query] = std::move(rows);
        return true;
    } catch (const std::runtime_error& error) {
        failed(error.what());
        return false;
    }
}

void Writer::read(bool told) {
    std::vector<std::string> failures;
    const Log collect = [&](const std::string& line) { failures.push_back(line); };
    Patience patience{*this, std::chrono::steady_clock::now() + patienceToRead, true};
    const Connection connection = openToWrite(file_, collect);
    if (connection) {
        if (told)
            log_("the database opened successfully");
        sqlite3_busy_handler(connection.get(), whileHeld, &patience);
    }
    Answers answers;
    for (const std::string& query : queries_) {
        try {
            answers[query] = readRows(connection, query);
        } catch (const std::runtime_error& error) {
            // The rows last known stand until the file can be read again.
            if (held(connection)) {
                failures.emplace_back(error.what());
                break;
            }
            // What cannot be read cannot be saved either, and so locks nothing.
            answers[query] = {};
            if (std::ranges::find(failures, error.what()) == failures.end())
                failures.emplace_back(error.what());
        }
    }
    logFailure(lastReadFailure_, std::move(failures));
    const std::scoped_lock lock(lock_);
    for (auto& [query, rows] : answers)
        known_[query] = std::move(rows);
}

Answers Writer::answersOf(const Connection& connection) const {
    Answers answers;
    for (const std::string& query : queries_)
        answers[query] = readRows(connection, query);
    return answers;
}

void Writer::logFailure(std::vector<std::string>& last, std::vector<std::string> lines) {
    if (lines != last)
        for (const std::string& line : lines)
            log_(line);
    last = std::move(lines);
}

int Writer::whileHeld(void* data, int /*count*/) {
    const auto& patience = *static_cast<const Patience*>(data);
    bool quitting = false;
    {
        const std::scoped_lock lock(patience.writer.lock_);
        quitting =
            patience.writer.stopping_ || (patience.givenUpAtQuit && patience.writer.quitting_);
    }
    if (quitting || std::chrono::steady_clock::now() >= patience.until)
        return 0;
    std::this_thread::sleep_for(1ms);
    return 1;
}

} // namespace tavi
