#pragma once

#include "progress/unlock_target.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tavi {

struct ProgressRow {
    bool access = false;
};

/// The player's progress file. Every statement opens it and closes it again. A failure is logged
/// and never stops the game. A win that the file does not take, because another program holds it
/// or the disk is full, still counts for as long as the game runs, and is offered to the file
/// again before each later read or write.
class Progress {
public:
    using Log = std::function<void(const std::string& line)>;

    Progress(const std::filesystem::path& storageDirectory, Log log);

    /// Copies the shipped seed into storage, unless a copy is there already, and clears away what
    /// killed first copies left.
    void seeDbCreated(const std::filesystem::path& applicationDirectory) const;

    /// In tile order, with the wins that the file has yet to take. A read that fails gives no rows.
    std::vector<ProgressRow> worlds();
    std::vector<ProgressRow> stages(int world);

    /// Counts the win at once, and says whether the file took it. It waits for no lock: a screen
    /// that stood still for one would be worse than a write that comes a little later.
    bool unlock(const UnlockTarget& target);

    /// Offers the file the wins it has not taken yet, in the order they came, and stops at the
    /// first it refuses. Waits up to `patience` in all for another program to let go of the file.
    void writeUnwritten(std::chrono::milliseconds patience);

private:
    /// The tile of a screen's rows that a win opens, counted from 1; 0 for a win of another screen.
    using TileOf = std::function<int(const UnlockTarget& win)>;

    std::vector<ProgressRow> read(const std::string& query, const TileOf& tileOf);
    std::vector<ProgressRow> readFile(const std::string& query) const;
    bool write(const UnlockTarget& target, std::chrono::milliseconds patience) const;

    std::filesystem::path file_; ///< Empty when there is no storage.
    Log log_;
    std::vector<UnlockTarget> unwritten_;
};

} // namespace tavi
