#include "progress/progress.h"

#include "progress/connection.h"
#include "progress/first_copy.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace tavi {
namespace {

using namespace std::chrono_literals;

/// A read is not held up by another program that merely reads too, only by one in the midst of a
/// write, which is short. One that never ends must not stop the game for long.
constexpr std::chrono::milliseconds patienceToRead = 2s;

/// The number 1 or a text that reads as it, but not a text that merely starts with it.
bool equalsOne(const Statement& statement, int column) {
    const std::unique_ptr<sqlite3_value, decltype(&sqlite3_value_free)> value(
        sqlite3_value_dup(sqlite3_column_value(statement.get(), column)), sqlite3_value_free);
    const int type = value ? sqlite3_value_numeric_type(value.get()) : SQLITE_NULL;
    return (type == SQLITE_INTEGER || type == SQLITE_FLOAT) &&
           sqlite3_value_double(value.get()) == 1;
}

std::string updateOf(const UnlockTarget& target) {
    const std::string world = std::to_string(target.world);
    if (target.table == UnlockTarget::Table::niveaux)
        return "UPDATE niveaux SET access = :access WHERE id_niv = " + world;
    // Spelt out like the seed's ids: a computed 1 + 0.07 need not equal the stored 1.07.
    return "UPDATE level SET access = :access WHERE id_lev = " + world + ".0" +
           std::to_string(target.stage);
}

} // namespace

Progress::Progress(const std::filesystem::path& storageDirectory, Log log)
    : file_(storageDirectory.empty() ? "" : storageDirectory / "tavizupook.sqlite"),
      log_(std::move(log)) {}

void Progress::seeDbCreated(const std::filesystem::path& applicationDirectory) const {
    try {
        const auto seed = applicationDirectory / "./db/tavizupo.sqlite";
        if (!exists(seed))
            log_("DB Not Found");
        if (file_.empty())
            throw std::runtime_error("there is no application storage");
        removeAbandonedDrafts(file_);
        // An empty file is what a first copy that was cut short leaves.
        const bool created = (!exists(file_) || is_empty(file_)) && makeFirstCopy(seed, file_);
        log_(created ? "Db created" : "Db already here in Storage");
    } catch (const std::runtime_error& error) {
        log_(error.what());
    }
}

std::vector<ProgressRow> Progress::worlds() {
    return read("SELECT id_niv,won,access FROM niveaux order by id_niv",
                [](const UnlockTarget& win) {
                    return win.table == UnlockTarget::Table::niveaux ? win.world : 0;
                });
}

std::vector<ProgressRow> Progress::stages(int world) {
    return read("SELECT id_lev,won,access FROM level WHERE id_niv=" + std::to_string(world) +
                    " order by id_lev",
                [world](const UnlockTarget& win) {
                    return win.table == UnlockTarget::Table::level && win.world == world ? win.stage
                                                                                         : 0;
                });
}

bool Progress::unlock(const UnlockTarget& target) {
    if (std::ranges::find(unwritten_, target) == unwritten_.end())
        unwritten_.push_back(target);
    // The earlier wins go first, so that the file never holds a later one without them.
    writeUnwritten(0ms);
    return std::ranges::find(unwritten_, target) == unwritten_.end();
}

void Progress::writeUnwritten(std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    const auto left = [deadline] {
        return std::max(0ms, std::chrono::ceil<std::chrono::milliseconds>(
                                 deadline - std::chrono::steady_clock::now()));
    };
    const auto refused = std::ranges::find_if_not(
        unwritten_, [&](const UnlockTarget& win) { return write(win, left()); });
    unwritten_.erase(unwritten_.begin(), refused);
}

std::vector<ProgressRow> Progress::read(const std::string& query, const TileOf& tileOf) {
    writeUnwritten(0ms);
    std::vector<ProgressRow> rows = readFile(query);
    // Only ever more open than the file says: a stage once open never closes.
    for (const UnlockTarget& win : unwritten_)
        if (const auto tile = static_cast<std::size_t>(tileOf(win));
            tile >= 1 && tile <= rows.size())
            rows[tile - 1].access = true;
    return rows;
}

std::vector<ProgressRow> Progress::readFile(const std::string& query) const {
    const Connection connection = openToWrite(file_, log_, patienceToRead);
    if (connection)
        log_("the database opened successfully");
    try {
        const Statement statement = prepare(connection, query);
        std::vector<ProgressRow> rows;
        while (step(statement))
            rows.push_back({.access = equalsOne(statement, 2)});
        return rows;
    } catch (const std::runtime_error& error) {
        log_(error.what());
        return {};
    }
}

bool Progress::write(const UnlockTarget& target, std::chrono::milliseconds patience) const {
    const Connection connection = openToWrite(file_, log_, patience);
    try {
        const Statement statement = prepare(connection, updateOf(target));
        sqlite3_bind_int(statement.get(), sqlite3_bind_parameter_index(statement.get(), ":access"),
                         1);
        step(statement);
        return true;
    } catch (const std::runtime_error& error) {
        log_(error.what());
        return false;
    }
}

} // namespace tavi
