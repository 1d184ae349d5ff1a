#pragma once

#include <filesystem>

namespace tavi {

/// Copies `from` to `to`, all or nothing: a partial file would be kept for ever. Says false, and
/// changes nothing, when `to` exists. Throws std::system_error when the copy fails.
bool makeFirstCopy(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace tavi
