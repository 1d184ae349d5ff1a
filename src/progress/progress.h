#pragma once

#include "progress/progress_row.h"
#include "progress/writer.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tavi {

/// The player's progress file. A failure is logged and never stops the game. Wins are written on a
/// thread of their own, and a win that the file does not take, because another program holds it or
/// the disk is full, still counts for as long as the game runs, and is offered to the file again
/// before each later read, at each later win and on quitting. The log may be called from that
/// thread.
class Progress {
public:
    using Log = std::function<void(const std::string& line)>;

    Progress(const std::filesystem::path& storageDirectory, Log log);

    /// Copies the shipped seed into storage, unless a copy is there already, and clears away what
    /// killed first copies left. When the copy cannot be made, each later offer of the session's
    /// wins tries it again first.
    void seeDbCreated(const std::filesystem::path& applicationDirectory);

    /// In tile order, with the wins that the file has yet to take. A read that fails gives no rows,
    /// and so does every read of a session that started without a copy. A read never waits for a
    /// write of our own.
    std::vector<ProgressRow> worlds();
    std::vector<ProgressRow> stages(int world);

    /// Counts the win at once and returns: the write waits for no frame, and no frame for the
    /// write. `whenWritten` runs on the writer's thread, once the file has the win.
    void unlock(const UnlockTarget& target, std::function<void()> whenWritten = {});

    /// Offers the file the wins it has not taken yet, and waits up to `patience` in all for that
    /// and for the write under way, including another program's hold on the file.
    void writeUnwritten(std::chrono::milliseconds patience);

private:
    /// The tile of a screen's rows that a win opens, counted from 1; 0 for a win of another screen.
    using TileOf = std::function<int(const UnlockTarget& win)>;

    std::vector<ProgressRow> read(const std::string& query, const TileOf& tileOf);
    std::vector<ProgressRow> readFile(const std::string& query);

    std::filesystem::path file_; ///< Empty when there is no storage.
    Log log_;
    bool startedWithoutCopy_ = false;
    Writer writer_; ///< Last, so that its thread ends before the rest goes.
};

} // namespace tavi
