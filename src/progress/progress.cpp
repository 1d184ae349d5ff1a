#include "progress/progress.h"

#include "progress/connection.h"
#include "progress/first_copy.h"
#include "progress/rows.h"

#include <stdexcept>
#include <thread>

namespace tavi {
namespace {

using namespace std::chrono_literals;

/// A read is not held up by another program that merely reads too, only by one in the midst of a
/// write, which is short. One that never ends must not stop the game for long.
constexpr std::chrono::milliseconds patienceToRead = 2s;

/// The tiles of world select, each of which may lead to a world's stages.
constexpr int worldTiles = 9;

const std::string worldsQuery = "SELECT id_niv,won,access FROM niveaux order by id_niv";

std::string stagesQuery(int world) {
    return "SELECT id_lev,won,access FROM level WHERE id_niv=" + std::to_string(world) +
           " order by id_lev";
}

std::vector<std::string> selectionQueries() {
    std::vector<std::string> queries{worldsQuery};
    for (int world = 1; world <= worldTiles; ++world)
        queries.push_back(stagesQuery(world));
    return queries;
}

/// What a read's busy handler is given, and what it found.
struct Waiting {
    const Writer& writer;
    const std::string& query;
    std::chrono::steady_clock::time_point until;
    std::optional<std::vector<ProgressRow>> ours; ///< Set when our own commit held the file.
};

/// Waits for another program's write as SQLite's timeout would, but takes the answer of our own
/// commit at once: the screen would stand still for the disk.
int whileOthersWrite(void* data, int /*count*/) {
    auto& waiting = *static_cast<Waiting*>(data);
    waiting.ours = waiting.writer.committing(waiting.query);
    if (waiting.ours || std::chrono::steady_clock::now() >= waiting.until)
        return 0;
    std::this_thread::sleep_for(1ms);
    return 1;
}

} // namespace

Progress::Progress(const std::filesystem::path& storageDirectory, Log log)
    : file_(storageDirectory.empty() ? "" : storageDirectory / "tavizupook.sqlite"),
      log_(std::move(log)), writer_(file_, log_, selectionQueries()) {}

void Progress::seeDbCreated(const std::filesystem::path& applicationDirectory) {
    const auto seed = applicationDirectory / "./db/tavizupo.sqlite";
    try {
        if (!exists(seed))
            log_("DB Not Found");
        if (file_.empty())
            throw std::runtime_error("there is no application storage");
        removeAbandonedDrafts(file_);
        // An empty file is what a first copy that was cut short leaves.
        const bool created = (!exists(file_) || is_empty(file_)) && makeFirstCopy(seed, file_);
        log_(created ? "Db created" : "Db already here in Storage");
    } catch (const std::runtime_error& error) {
        log_(error.what());
        // A full disk may get room, and the session's wins then go into the copy.
        startedWithoutCopy_ = true;
        if (!file_.empty())
            writer_.copyFirstFrom(seed);
    }
}

std::vector<ProgressRow> Progress::worlds() {
    return read(worldsQuery, [](const UnlockTarget& win) {
        return win.table == UnlockTarget::Table::niveaux ? win.world : 0;
    });
}

std::vector<ProgressRow> Progress::stages(int world) {
    return read(stagesQuery(world), [world](const UnlockTarget& win) {
        return win.table == UnlockTarget::Table::level && win.world == world ? win.stage : 0;
    });
}

void Progress::unlock(const UnlockTarget& target, std::function<void()> whenWritten) {
    writer_.add(target, std::move(whenWritten));
}

void Progress::writeUnwritten(std::chrono::milliseconds patience) {
    writer_.finish(patience);
}

std::vector<ProgressRow> Progress::read(const std::string& query, const TileOf& tileOf) {
    writer_.retry();
    // Taken first: a win that the file takes during the read is in one or the other.
    const std::vector<UnlockTarget> kept = writer_.kept();
    std::vector<ProgressRow> rows = readFile(query);
    // A session that began with every stage open keeps them so, whatever a late copy says.
    if (startedWithoutCopy_)
        return {};
    // Only ever more open than the file says: a stage once open never closes.
    for (const UnlockTarget& win : kept)
        if (const auto tile = static_cast<std::size_t>(tileOf(win));
            tile >= 1 && tile <= rows.size())
            rows[tile - 1].access = true;
    return rows;
}

std::vector<ProgressRow> Progress::readFile(const std::string& query) {
    const Writer::Reading reading(writer_);
    const Connection connection = openToWrite(file_, log_, patienceToRead);
    Waiting waiting{writer_, query, std::chrono::steady_clock::now() + patienceToRead, {}};
    if (connection) {
        log_("the database opened successfully");
        sqlite3_busy_handler(connection.get(), whileOthersWrite, &waiting);
    }
    try {
        return readRows(connection, query);
    } catch (const std::runtime_error& error) {
        if (waiting.ours)
            return *waiting.ours;
        log_(error.what());
        return {};
    }
}

} // namespace tavi
