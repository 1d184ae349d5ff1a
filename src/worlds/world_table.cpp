/*
 * Expands the short rows in which stages are written into complete StageData records. buildStage()
 * picks a grid from the world's size and copies what the whole world shares, then placeAnimals()
 * and addObstacles() turn the row's spots and obstacles into lists. A label width or bundle name
 * that the row leaves at zero or empty comes from the world. Whether the stage closes its world
 * decides the bundle, the win clip and what a win unlocks.
 */
#include "worlds/world_table.h"

#include <algorithm>
#include <string>

namespace tavi {
namespace {

/// What follows from the number of cells a side.
struct Grid {
    int cellPitch, animalSize, commandLimit;
};

constexpr Grid smallGrid{.cellPitch = 67, .animalSize = 51, .commandLimit = 8};
constexpr Grid largeGrid{.cellPitch = 54, .animalSize = 40, .commandLimit = 16};

/// Of the first animal and of the second.
constexpr std::array fenceFadeSteps{0.25, 0.1};

std::vector<Animal> placeAnimals(const WorldTable& world, const StageRow& row, int size) {
    std::vector<Animal> animals;
    for (const auto [x, y] : row.animals) {
        // The size before the push is the index of the animal being placed: the first spot gets
        // the world's first pictures and a fade step of 0.25, the second gets 0.1. A third spot,
        // or one without pictures in the world, makes at() throw.
        const auto [picture, fence] = world.animals.at(animals.size());
        animals.push_back({picture, fence, {x, y, size, size}, fenceFadeSteps.at(animals.size())});
    }
    return animals;
}

void addObstacles(StageData& stage, const StageRow& row) {
    for (const auto& [obstacle, role] : row.obstacles) {
        const std::string_view name = obstacle.picture;
        stage.obstacles.push_back(obstacle);
        stage.playbackOrder.push_back(name);
        if (role == Role::wall)
            stage.moveHitList.push_back(name);
        // Exclusions go by picture name, so obstacles of one stage that share a picture are left
        // out together.
        if (std::ranges::count(row.notInStepHitList, name) == 0)
            stage.stepHitList.push_back(name);
        if (std::ranges::count(row.notInLastHitList, name) == 0)
            stage.lastHitList.push_back(name);
    }
    // A row's own order replaces the names collected above; it does not add to them.
    if (!row.playbackOrder.empty())
        stage.playbackOrder = row.playbackOrder;
}

} // namespace

StageData buildStage(const WorldTable& world, int stageNumber) {
    // A stage number of 0 wraps to a huge index, which at() refuses with an exception.
    const StageRow& row = world.stages.at(static_cast<std::size_t>(stageNumber - 1));
    const Grid grid = world.gridSize == 4 ? smallGrid : largeGrid;
    const std::string worldName = std::to_string(world.worldNumber);

    StageData stage;
    stage.worldNumber = world.worldNumber;
    stage.stageNumber = stageNumber;
    stage.stageLabel = "Stage " + worldName + "." + std::to_string(stageNumber);
    stage.labelWidth = row.labelWidth != 0 ? row.labelWidth : world.labelWidth;
    stage.gridSize = world.gridSize;
    stage.cellPitch = grid.cellPitch;
    stage.commandLimit = grid.commandLimit;
    stage.memoriseTicks = world.memoriseTicks;
    stage.goalRule = world.goalRule;
    stage.lastStepLossDelay = world.lastStepLossDelay;
    stage.hintTexts = world.hintTexts;
    stage.introClip = row.introClip;
    stage.loseClip = world.loseClip;

    stage.heroineStart = row.heroine;
    stage.animals = placeAnimals(world, row, grid.animalSize);
    addObstacles(stage, row);

    if (stage.closesWorld()) {
        stage.bundleName = "assets" + worldName + "s9";
        stage.winClip = world.transitionClip;
        // Closing world 1 opens row 2 of niveaux, whereas winning its stage 6 opens stage 7 in
        // level.
        stage.unlockTarget = {UnlockTarget::Table::niveaux, world.worldNumber + 1};
    } else {
        stage.bundleName = row.bundleName.empty() ? world.bundleName : row.bundleName;
        stage.winClip = world.winClip;
        stage.unlockTarget = {UnlockTarget::Table::level, world.worldNumber, stageNumber + 1};
    }
    return stage;
}

} // namespace tavi
