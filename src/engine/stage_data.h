#pragma once

#include "display/language.h"
#include "progress/unlock_target.h"

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace tavi {

constexpr int worldCount = 6;
constexpr int stagesPerWorld = 9;

/// A top-left corner, in design units.
struct Spot {
    int x = 0, y = 0;
};

/// The place an item takes on the board, in design units.
struct Box {
    int x = 0, y = 0, width = 0, height = 0;
};

constexpr Box boardBox{23, 10, 276, 276};

struct Animal {
    std::string_view picture, fence; ///< Keys of the stage's bundle.
    Box box;
    double fenceFadeStep = 0;
};

struct Obstacle {
    std::string_view picture; ///< A key of the stage's bundle, and the obstacle's name.
    Box box;
};

/// Names of obstacles.
using ObstacleList = std::vector<std::string_view>;

/// When reaching an animal wins. A contact is a step that ends on one.
enum class GoalRule {
    lastOnly,         ///< The last step wins; earlier contacts go unnoticed.
    lastWithContacts, ///< The last step wins; the first contact opens the fence.
    twoContacts,      ///< The last step wins after an earlier contact, even with the same animal.
    twoContactsCry,   ///< Likewise, but a last step that comes too early still opens the fence.
};

/// All that makes one stage differ from another.
struct StageData {
    int worldNumber = 0;
    int stageNumber = 0;
    std::string stageLabel;
    std::string bundleName;
    int gridSize = 0;
    int cellPitch = 0;
    int labelWidth = 0;
    Spot heroineStart;
    std::vector<Animal> animals;
    std::vector<Obstacle> obstacles; ///< Back to front.
    ObstacleList playbackOrder;      ///< The obstacles back to front while the heroine drives.
    ObstacleList moveHitList;        ///< The walls: they stop her between two cells.
    ObstacleList stepHitList;        ///< Tested when a step other than the last ends.
    ObstacleList lastHitList;        ///< Tested when the last step ends off the animals.
    int memoriseTicks = 0;
    int commandLimit = 0;
    GoalRule goalRule = GoalRule::lastOnly;
    std::chrono::milliseconds lastStepLossDelay{};
    Translations hintTexts;
    UnlockTarget unlockTarget;
    std::string_view introClip; ///< Empty where the stage opens on its board.
    std::string_view winClip;
    std::string_view loseClip;

    bool closesWorld() const { return stageNumber == stagesPerWorld; }

    Box heroineBox() const {
        return {heroineStart.x, heroineStart.y, gridSize == 4 ? 51 : 40, gridSize == 4 ? 44 : 34};
    }
};

} // namespace tavi
