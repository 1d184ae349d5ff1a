#pragma once

#include <filesystem>

namespace tavi {

/// Copies `from` to `to`, all or nothing: a partial file would be kept for ever. Says false, and
/// changes nothing, when `to` exists and is not empty. Throws std::runtime_error when the copy
/// fails, or when SQLite could not open `to`.
bool makeFirstCopy(const std::filesystem::path& from, const std::filesystem::path& to);

/// Removes the drafts of first copies into `to` whose process is gone, as a kill leaves them, and
/// nothing else: a draft of a process that still runs may yet become its copy.
void removeAbandonedDrafts(const std::filesystem::path& to);

} // namespace tavi
