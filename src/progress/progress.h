#pragma once

#include "progress/unlock_target.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tavi {

struct ProgressRow {
    bool access = false;
};

/// The player's progress file. Every call opens it, runs one statement and closes it again. A
/// failure is logged and never stops the game.
class Progress {
public:
    using Log = std::function<void(const std::string& line)>;

    Progress(const std::filesystem::path& storageDirectory, Log log);

    /// Copies the shipped seed into storage, unless a copy is there already, and clears away what
    /// killed first copies left.
    void seeDbCreated(const std::filesystem::path& applicationDirectory) const;

    /// In tile order. A read that fails gives no rows.
    std::vector<ProgressRow> worlds() const;
    std::vector<ProgressRow> stages(int world) const;

    /// Says whether the statement ran.
    bool unlock(const UnlockTarget& target) const;

private:
    std::vector<ProgressRow> read(const std::string& query) const;

    std::filesystem::path file_; ///< Empty when there is no storage.
    Log log_;
};

} // namespace tavi
