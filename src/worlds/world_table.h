#pragma once

// The short form in which the stages are written. A stage states only what its world does not, and
// buildStage() works out the rest.
//
// The comment above a stage draws its board: @ is Tavi, | and --- are walls, and each world names
// its own letters. The drawing is for the reader; the numbers place the items.

#include "engine/stage_data.h"

#include <array>
#include <chrono>
#include <string_view>
#include <vector>

namespace tavi {

/// A block covers a cell and counts where a step ends; a wall also counts on the way there.
enum class Role { block, wall };

struct PlacedObstacle {
    Obstacle obstacle;
    Role role = Role::block;
};

/// Called with a picture key and a top-left corner, it places one obstacle of its kind.
struct ObstacleKind {
    Role role = Role::block;
    int width = 0, height = 0;

    constexpr PlacedObstacle operator()(std::string_view picture, int x, int y) const {
        return {{picture, {x, y, width, height}}, role};
    }
};

struct StageRow {
    Spot heroine;
    std::vector<Spot> animals;
    std::vector<PlacedObstacle> obstacles; ///< Back to front.
    ObstacleList playbackOrder = {};       ///< Where it is not that of `obstacles`.
    ObstacleList notInStepHitList = {};    ///< Walls that no step can end on anyway.
    ObstacleList notInLastHitList = {};    ///< Likewise.
    std::string_view bundleName = {};      ///< Where it is not the world's.
    int labelWidth = 0;                    ///< Likewise.
    std::string_view introClip = {};
};

/// Keys of the world's bundles.
struct AnimalPictures {
    std::string_view picture, fence;
};

struct WorldTable {
    int worldNumber = 0;
    int gridSize = 0;
    int memoriseTicks = 0;
    GoalRule goalRule = GoalRule::lastOnly;
    std::chrono::milliseconds lastStepLossDelay{500};
    int labelWidth = 120;
    std::vector<AnimalPictures> animals;
    Translations hintTexts;
    std::string_view bundleName; ///< The last stage has a bundle of its own, for its clip.
    std::string_view winClip;
    std::string_view loseClip;
    std::string_view transitionClip; ///< Takes the place of the win clip after the last stage.
    std::array<StageRow, stagesPerWorld> stages;
};

WorldTable world1();
WorldTable world2();
WorldTable world3();
WorldTable world4();
WorldTable world5();
WorldTable world6();

/// The full record of a stage, counted from 1.
StageData buildStage(const WorldTable& world, int stageNumber);

} // namespace tavi
