/*
 * Builds the records of the six worlds on the first request and hands out references into that one
 * table, which stay valid until the program ends.
 */
#include "worlds/worlds.h"

#include "worlds/world_table.h"

namespace tavi {
namespace {

std::vector<std::vector<StageData>> buildWorlds() {
    std::vector<std::vector<StageData>> worlds;
    // The order matters: stageData() finds a world by its position here.
    for (const WorldTable& table : {world1(), world2(), world3(), world4(), world5(), world6()}) {
        auto& stages = worlds.emplace_back();
        for (int stage = 1; stage <= stagesPerWorld; ++stage)
            stages.push_back(buildStage(table, stage));
    }
    return worlds;
}

} // namespace

const StageData& stageData(int world, int stage) {
    static const auto worlds = buildWorlds();
    return worlds.at(static_cast<std::size_t>(world - 1)).at(static_cast<std::size_t>(stage - 1));
}

} // namespace tavi
