#pragma once

// The one step of a commit that makes it last. In the rollback journal's mode, which the progress
// file is in, that is the journal's deletion: a process that ends before it leaves a journal that
// the next open rolls back, whatever the file itself holds by then. Asking at that step is what
// lets a quit say exactly what the file keeps, however long the syncs before it take.

#include "progress/connection.h"

#include <functional>

namespace tavi {

struct CommitPoint {
    /// Asked just before the step. No fails the commit, and leaves it to be rolled back.
    std::function<bool()> mayLast;
    /// Told just after it, whether the commit lasted.
    std::function<void(bool lasted)> tried;
};

/// Commits what `connection` has under way, asking `point` at the step that makes it last. Gives
/// false when the commit went through without such a step, as another journal mode does. Throws
/// std::runtime_error, with SQLite's message, when the commit fails or is refused.
bool commit(const Connection& connection, const CommitPoint& point);

/// The name of the SQLite file system that asks a commit point: the machine's own, but for that.
const char* fileSystemWithCommitPoints();

} // namespace tavi
