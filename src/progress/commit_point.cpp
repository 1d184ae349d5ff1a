#include "progress/commit_point.h"

#include <string_view>
#include <utility>

namespace tavi {
namespace {

/// The commit under way on this thread, if any: only its journal's deletion is asked about. A
/// hot journal that an open rolls back is deleted too, but never during a commit.
thread_local const CommitPoint* underWay = nullptr;
/// Whether the commit under way met its point.
thread_local bool met = false;

sqlite3_vfs* machines() {
    static sqlite3_vfs* const found = sqlite3_vfs_find(nullptr);
    return found;
}

int deleteFile(sqlite3_vfs* /*ours*/, const char* name, int syncFolder) {
    sqlite3_vfs* const real = machines();
    const CommitPoint* const point = std::exchange(underWay, nullptr);
    if (!point || !std::string_view(name).ends_with("-journal"))
        return real->xDelete(real, name, syncFolder);
    met = true;
    if (!point->mayLast())
        return SQLITE_IOERR_DELETE;
    const int status = real->xDelete(real, name, syncFolder);
    // A journal gone with a folder that failed to sync still leaves nothing to roll back.
    int there = 1;
    if (real->xAccess(real, name, SQLITE_ACCESS_EXISTS, &there) != SQLITE_OK)
        there = 1;
    point->tried(there == 0);
    return status;
}

/// The machine's own in all but the deletion of files, registered once for the whole process.
sqlite3_vfs* ours() {
    static sqlite3_vfs* const registered = [] {
        static sqlite3_vfs copy = *machines();
        copy.zName = "tavizupo-commit-points";
        copy.xDelete = deleteFile;
        sqlite3_vfs_register(&copy, 0);
        return &copy;
    }();
    return registered;
}

} // namespace

bool commit(const Connection& connection, const CommitPoint& point) {
    const Statement statement = prepare(connection, "COMMIT");
    underWay = &point;
    met = false;
    try {
        step(statement);
    } catch (...) {
        underWay = nullptr;
        throw;
    }
    underWay = nullptr;
    return met;
}

const char* fileSystemWithCommitPoints() {
    return ours()->zName;
}

} // namespace tavi
