#include "progress/progress.h"

namespace tavi {
namespace {

/// The tiles of a selection screen.
constexpr std::size_t tiles = 9;

const std::string worldsQuery = "SELECT id_niv,won,access FROM niveaux order by id_niv";

std::string stagesQuery(int world) {
    return "SELECT id_lev,won,access FROM level WHERE id_niv=" + std::to_string(world) +
           " order by id_lev";
}

/// World select's, and those of the stage selects that its tiles may lead to.
std::vector<std::string> selectionQueries() {
    std::vector<std::string> queries{worldsQuery};
    for (int world = 1; world <= static_cast<int>(tiles); ++world)
        queries.push_back(stagesQuery(world));
    return queries;
}

} // namespace

Progress::Progress(const std::filesystem::path& storageDirectory, Log log,
                   std::function<void()> readDone)
    // An empty name when there is no storage.
    : writer_(storageDirectory.empty() ? "" : storageDirectory / "tavizupook.sqlite",
              std::move(log), selectionQueries(), std::move(readDone)) {}

void Progress::seeDbCreated(const std::filesystem::path& applicationDirectory) {
    writer_.start(applicationDirectory / "./db/tavizupo.sqlite");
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
    writer_.add(target, std::move(whenWritten));
}

std::vector<UnlockTarget> Progress::writeUnwritten(std::chrono::milliseconds othersPatience,
                                                   std::chrono::milliseconds limit) {
    return writer_.finish(othersPatience, limit);
}

std::vector<ProgressRow> Progress::rows(const std::string& query, const TileOf& tileOf) const {
    Writer::Known known = writer_.known(query);
    // A session that began with every stage open keeps them so, whatever a late copy says.
    if (known.everyStageOpen)
        return {};
    // Locked, but for the first tile, until the file says otherwise: a slow disk must not open
    // what the player has yet to win.
    std::vector<ProgressRow> rows = known.rows.value_or(std::vector<ProgressRow>(tiles));
    // Only ever more open than the file says: a stage once open never closes.
    for (const UnlockTarget& win : known.kept)
        if (const auto tile = static_cast<std::size_t>(tileOf(win));
            tile >= 1 && tile <= rows.size())
            rows[tile - 1].access = true;
    return rows;
}

} // namespace tavi
