#pragma once

#include "progress/file_thread.h"
#include "progress/progress_row.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tavi {

/// The player's progress file. A failure is logged and never stops the game. The file is read and
/// written on a thread of its own, so no frame waits for it. A win that the file does not take,
/// because another program holds it or the disk is full, still counts for as long as the game
/// runs, and is offered to the file again before each later read, at each later win and on
/// quitting. The log may be called from that thread.
class Progress {
public:
    /// `findStorage` gives the folder of the file, and is called on the file's own thread.
    /// `readDone` runs on that thread each time a read that was asked for is over, its rows ready
    /// to be shown and `reading()` no longer waiting for it. It must not call back into Progress.
    Progress(FindFolder findStorage, Log log, std::function<void()> readDone = {});

    /// Has the shipped seed copied into storage, unless a copy is there already, and what killed
    /// first copies left cleared away; then has every selection screen's rows read. When the copy
    /// cannot be made, each later offer of the session's wins tries it again first.
    void seeDbCreated(const std::filesystem::path& applicationDirectory);

    /// A row for each tile, in order, from what the file last gave, with the wins that it has yet
    /// to take, at once. Every row is locked until the file has first been read, and so is the
    /// row of a tile that the file has none for. A session that began without a copy, or with a
    /// file that could not be read, gives no rows; a read that fails later leaves the rows as they
    /// were.
    std::vector<ProgressRow> worlds() const;
    std::vector<ProgressRow> stages(int world) const;
    /// Has the file read again, after the kept wins have been offered to it, and returns at once.
    void reread() { file_.reread(); }
    /// Whether what a read will give is still to come.
    bool reading() const { return file_.reading(); }

    /// Counts the win at once and returns: the write waits for no frame, and no frame for the
    /// write. `whenWritten` runs on the file's thread, once the file has the win.
    void unlock(const UnlockTarget& target, std::function<void()> whenWritten = {});

    /// Offers the file the wins it has not taken yet, waiting for another program that holds it
    /// `othersPatience` at most from now, and for that and the writing under way `limit` at most.
    /// Gives the wins that are still not written, which no commit under way then writes after all.
    /// Returns at once when every win is written, however storage fares.
    std::vector<UnlockTarget> writeUnwritten(std::chrono::milliseconds othersPatience,
                                             std::chrono::milliseconds limit);

private:
    /// The tile of a screen's rows that a win opens, counted from 1; 0 for a win of another screen.
    using TileOf = std::function<int(const UnlockTarget& win)>;

    std::vector<ProgressRow> rows(const std::string& query, const TileOf& tileOf) const;

    FileThread file_;
};

} // namespace tavi
