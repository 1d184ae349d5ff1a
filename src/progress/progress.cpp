#include "progress/progress.h"

namespace tavi {
namespace {

/// The tiles of a selection screen.
constexpr std::size_t tiles = 9;

// The first column is the row's tile, counted from 1: a row that is missing leaves a gap, which
// must not shift the later rows onto the tiles of earlier stages.
const std::string worldsQuery = "SELECT id_niv,won,access FROM niveaux order by id_niv";

std::string stagesQuery(int world) {
    return "SELECT CAST(round((id_lev - id_niv) * 100) AS INTEGER),won,access FROM level "
           "WHERE id_niv=" +
           std::to_string(world) + " order by id_lev";
}

/// World select's, and those of the stage selects that its tiles may lead to.
std::vector<std::string> selectionQueries() {
    std::vector<std::string> queries{worldsQuery};
    for (int world = 1; world <= static_cast<int>(tiles); ++world)
        queries.push_back(stagesQuery(world));
    return queries;
}

} // namespace

Progress::Progress(FindFolder findStorage, Log log, std::function<void()> readDone)
    : file_(std::move(findStorage), std::move(log), selectionQueries(), std::move(readDone)) {}

void Progress::seeDbCreated(const std::filesystem::path& applicationDirectory) {
    file_.start(applicationDirectory / "./db/tavizupo.sqlite");
}

std::vector<ProgressRow> Progress::worlds() const {
    return rows(worldsQuery, [](const UnlockTarget& win) {
        return win.table == UnlockTarget::Table::niveaux ? win.world : 0;
    });
}

std::vector<ProgressRow> Progress::stages(int world) const {
    return rows(stagesQuery(world), [world](const UnlockTarget& win) {
        return win.table == UnlockTarget::Table::level && win.world == world ? win.stage : 0;
    });
}

void Progress::unlock(const UnlockTarget& target, std::function<void()> whenWritten) {
    file_.add(target, std::move(whenWritten));
}

std::vector<UnlockTarget> Progress::writeUnwritten(std::chrono::milliseconds othersPatience,
                                                   std::chrono::milliseconds limit) {
    return file_.finish(othersPatience, limit);
}

std::vector<ProgressRow> Progress::rows(const std::string& query, const TileOf& tileOf) const {
    FileThread::Known known = file_.known(query);
    // A session that began with every stage open keeps them so, whatever a late copy or read says.
    if (known.everyStageOpen)
        return {};
    // Every row locked until the file says otherwise, and every tile whose row the file lacks: a
    // slow disk or a lost row must not open what the player has yet to win. The screen draws the
    // first tile open all the same.
    std::vector<ProgressRow> rows(tiles);
    for (std::size_t tile = 1; tile <= tiles; ++tile)
        rows[tile - 1].tile = static_cast<int>(tile);
    for (const ProgressRow& row : known.rows.value_or(std::vector<ProgressRow>{}))
        if (row.tile >= 1 && row.tile <= static_cast<int>(tiles))
            rows[static_cast<std::size_t>(row.tile - 1)].access = row.access;
    // Only ever more open than the file says: a stage once open never closes.
    for (const UnlockTarget& win : known.kept)
        if (const auto tile = static_cast<std::size_t>(tileOf(win));
            tile >= 1 && tile <= rows.size())
            rows[tile - 1].access = true;
    return rows;
}

} // namespace tavi
