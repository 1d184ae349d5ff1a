#include "progress/progress.h"

#include "progress/first_copy.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>

namespace tavi {
namespace {

using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// Another process may be reading the file just when a win is written. A win is worth a short wait,
/// but a lock that is never let go must not stop the game for long.
constexpr int patienceForALock = 2000; // milliseconds

/// A write needs a journal beside the file, so a file that could be written in a folder that could
/// not would open, read, and then fail every win. The kernel's answer counts the mount, the owner
/// and whoever this process runs as, where the file's mode bits alone would not.
bool canWriteBeside(const std::filesystem::path& file) {
    return faccessat(AT_FDCWD, file.parent_path().c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

/// Null, and logged, when the file cannot be opened.
Connection open(const std::filesystem::path& file, const Progress::Log& log) {
    sqlite3* handle = nullptr;
    // SQLite would take an empty name as a wish for a temporary database.
    int status = file.empty()
                     ? SQLITE_CANTOPEN
                     : sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    Connection connection(handle, sqlite3_close);
    // It would also settle for reading, and the player would face locks that no win can open.
    if (status == SQLITE_OK && (sqlite3_db_readonly(handle, "main") || !canWriteBeside(file)))
        status = SQLITE_READONLY;
    if (status == SQLITE_OK)
        sqlite3_busy_timeout(handle, patienceForALock);
    if (status != SQLITE_OK) {
        log(std::string("Error message: ") + sqlite3_errstr(status));
        log("Details: " + (file.empty() ? "there is no application storage" : file.string()));
        connection.reset();
    }
    return connection;
}

Statement prepare(const Connection& connection, const std::string& sql) {
    if (!connection)
        throw std::runtime_error("the database is not open");
    sqlite3_stmt* handle = nullptr;
    if (sqlite3_prepare_v2(connection.get(), sql.c_str(), -1, &handle, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(connection.get()));
    return {handle, sqlite3_finalize};
}

/// Says whether there is a row to read.
bool step(const Statement& statement) {
    const int status = sqlite3_step(statement.get());
    if (status != SQLITE_ROW && status != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(sqlite3_db_handle(statement.get())));
    return status == SQLITE_ROW;
}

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
        // An empty file is what a first copy that was cut short leaves.
        const bool created = (!exists(file_) || is_empty(file_)) && makeFirstCopy(seed, file_);
        log_(created ? "Db created" : "Db already here in Storage");
    } catch (const std::runtime_error& error) {
        log_(error.what());
    }
}

std::vector<ProgressRow> Progress::worlds() const {
    return read("SELECT id_niv,won,access FROM niveaux order by id_niv");
}

std::vector<ProgressRow> Progress::stages(int world) const {
    return read("SELECT id_lev,won,access FROM level WHERE id_niv=" + std::to_string(world) +
                " order by id_lev");
}

std::vector<ProgressRow> Progress::read(const std::string& query) const {
    const Connection connection = open(file_, log_);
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

bool Progress::unlock(const UnlockTarget& target) const {
    const Connection connection = open(file_, log_);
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
