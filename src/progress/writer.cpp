#include "progress/writer.h"

#include "progress/first_copy.h"
#include "progress/rows.h"

#include <algorithm>
#include <stdexcept>

namespace tavi {
namespace {

using namespace std::chrono_literals;

/// How long a commit waits for another program that only glances at the file, as a selection
/// screen of ours does. One that holds it for longer leaves the win kept for a later pass.
constexpr std::chrono::milliseconds aGlance = 100ms;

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

} // namespace

Writer::Writer(std::filesystem::path file, Log log, std::vector<std::string> queries)
    : file_(std::move(file)), log_(std::move(log)), queries_(std::move(queries)),
      thread_([this] { work(); }) {}

Writer::~Writer() {
    {
        const std::scoped_lock lock(lock_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void Writer::copyFirstFrom(std::filesystem::path seed) {
    const std::scoped_lock lock(lock_);
    seed_ = std::move(seed);
}

void Writer::add(const UnlockTarget& win, std::function<void()> whenWritten) {
    {
        const std::scoped_lock lock(lock_);
        if (std::ranges::find(kept_, win, &Kept::win) == kept_.end())
            kept_.push_back({win, std::move(whenWritten)});
    }
    retry();
}

void Writer::retry() {
    if (!kept().empty())
        ask(std::chrono::steady_clock::now() + aGlance);
}

void Writer::finish(std::chrono::milliseconds patience) {
    const Deadline deadline = std::chrono::steady_clock::now() + patience;
    ask(deadline);
    std::unique_lock lock(lock_);
    const std::uint64_t asked = asked_;
    changed_.wait_until(lock, deadline, [&] { return done_ >= asked; });
}

std::vector<UnlockTarget> Writer::kept() const {
    const std::scoped_lock lock(lock_);
    std::vector<UnlockTarget> wins;
    for (const Kept& each : kept_)
        wins.push_back(each.win);
    return wins;
}

std::optional<std::vector<ProgressRow>> Writer::committing(const std::string& query) const {
    const std::scoped_lock lock(lock_);
    if (!committing_)
        return std::nullopt;
    const auto found = committing_->find(query);
    return found == committing_->end() ? std::nullopt : std::optional(found->second);
}

Writer::Reading::Reading(Writer& writer) : writer_(writer) {
    const std::scoped_lock lock(writer_.lock_);
    ++writer_.ownReads_;
}

Writer::Reading::~Reading() {
    const std::scoped_lock lock(writer_.lock_);
    --writer_.ownReads_;
}

void Writer::ask(Deadline deadline) {
    {
        const std::scoped_lock lock(lock_);
        ++asked_;
        // The next pass answers every ask since the last, and so has the longest patience of all.
        deadline_ = std::max(deadline_, deadline);
    }
    changed_.notify_all();
}

void Writer::work() {
    std::unique_lock lock(lock_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || asked_ != done_; });
        if (stopping_)
            return;
        const std::uint64_t asked = asked_;
        const Deadline deadline = deadline_;
        lock.unlock();
        pass(deadline);
        lock.lock();
        done_ = asked;
        changed_.notify_all();
    }
}

void Writer::pass(Deadline deadline) {
    std::vector<Kept> wins;
    {
        const std::scoped_lock lock(lock_);
        wins = kept_;
    }
    if (wins.empty())
        return;
    copyFirst();
    // Each win is a commit of its own, which sets a row that no other sets: one that the file
    // refuses for good holds none of the later ones back.
    for (const Kept& each : wins) {
        if (const std::scoped_lock lock(lock_); stopping_)
            return;
        if (!write(each.win, deadline))
            continue;
        {
            const std::scoped_lock lock(lock_);
            std::erase_if(kept_, [&](const Kept& kept) { return kept.win == each.win; });
        }
        if (each.whenWritten)
            each.whenWritten();
    }
}

void Writer::copyFirst() {
    std::optional<std::filesystem::path> seed;
    {
        const std::scoped_lock lock(lock_);
        seed = seed_;
    }
    if (!seed)
        return;
    try {
        log_(makeFirstCopy(*seed, file_) ? "Db created" : "Db already here in Storage");
        const std::scoped_lock lock(lock_);
        seed_.reset();
    } catch (const std::runtime_error& error) {
        log_(error.what());
    }
}

bool Writer::write(const UnlockTarget& win, Deadline deadline) {
    // Withdrawn only once the connection below has let go of the file: until then our own
    // readers may find it held.
    struct Published {
        Writer& writer;
        ~Published() { writer.publish(std::nullopt); }
    } published{*this};
    const Connection connection = openToWrite(file_, log_, 0ms);
    Patience patience{*this, deadline};
    if (connection)
        sqlite3_busy_handler(connection.get(), whileHeld, &patience);
    try {
        execute(connection, "BEGIN IMMEDIATE");
        const Statement update = prepare(connection, updateOf(win));
        sqlite3_bind_int(update.get(), sqlite3_bind_parameter_index(update.get(), ":access"), 1);
        step(update);
        // What the file holds once this commits, while no other writer can come in between.
        publish(answersOf(connection));
        execute(connection, "COMMIT");
        return true;
    } catch (const std::runtime_error& error) {
        log_(error.what());
        return false;
    }
}

Answers Writer::answersOf(const Connection& connection) const {
    Answers answers;
    for (const std::string& query : queries_)
        answers[query] = readRows(connection, query);
    return answers;
}

void Writer::publish(std::optional<Answers> answers) {
    const std::scoped_lock lock(lock_);
    committing_ = std::move(answers);
}

int Writer::whileHeld(void* data, int /*count*/) {
    const auto& patience = *static_cast<const Patience*>(data);
    bool reading = false;
    {
        const std::scoped_lock lock(patience.writer.lock_);
        reading = patience.writer.ownReads_ > 0;
    }
    if (!reading && std::chrono::steady_clock::now() >= patience.until)
        return 0;
    std::this_thread::sleep_for(1ms);
    return 1;
}

} // namespace tavi
