#include "progress/connection.h"

#include "progress/commit_point.h"

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>

namespace tavi {
namespace {

/// A write needs a journal beside the file, so a file that could be written in a folder that could
/// not would open, read, and then fail every win. The kernel's answer counts the mount, the owner
/// and whoever this process runs as, where the file's mode bits alone would not.
bool canWriteBeside(const std::filesystem::path& file) {
    return faccessat(AT_FDCWD, file.parent_path().c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

} // namespace

Connection openToWrite(const std::filesystem::path& file, const Log& log) {
    sqlite3* handle = nullptr;
    // SQLite would take an empty name as a wish for a temporary database.
    int status = file.empty() ? SQLITE_CANTOPEN
                              : sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE,
                                                fileSystemWithCommitPoints());
    Connection connection(handle, sqlite3_close);
    // It would also settle for reading, and the player would face locks that no win can open.
    if (status == SQLITE_OK && (sqlite3_db_readonly(handle, "main") || !canWriteBeside(file)))
        status = SQLITE_READONLY;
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

bool step(const Statement& statement) {
    const int status = sqlite3_step(statement.get());
    if (status != SQLITE_ROW && status != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(sqlite3_db_handle(statement.get())));
    return status == SQLITE_ROW;
}

} // namespace tavi
