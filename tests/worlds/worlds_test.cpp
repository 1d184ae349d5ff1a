/*
 * Checks the data of the stages against fixed expectations: a solver's shortest wins and counts of
 * winning lists, the obstacles' pictures, and the names and unlocks. Tests reach a stage by a name
 * such as "4.3" or by walking all worlds, and both ways end in stageData. The tests leave no state
 * for one another, so their order is free.
 */
#include "worlds/worlds.h"

#include "harness/solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

namespace tavi {
namespace {

/// The stage with a name such as "4.3".
const StageData& named(std::string_view name) {
    // Reads the first and last characters only, so world and stage must be single digits: "4.3"
    // gives stageData(4, 3).
    return stageData(name.front() - '0', name.back() - '0');
}

template <typename Check>
void forEveryStage(Check check) {
    for (int world = 1; world <= worldCount; ++world) {
        for (int stage = 1; stage <= stagesPerWorld; ++stage) {
            // The trace lasts for one turn of the loop, so a failure inside check names its stage.
            SCOPED_TRACE(testing::Message() << "stage " << world << "." << stage);
            check(stageData(world, stage));
        }
    }
}

TEST(Worlds, EveryStageHasItsShortestWin) {
    constexpr std::size_t lengths[worldCount][stagesPerWorld] = {
        {3, 5, 8, 6, 7, 6, 7, 8, 8},          // monkey
        {4, 4, 8, 8, 5, 8, 4, 6, 5},          // sheep
        {4, 4, 5, 4, 4, 5, 7, 3, 6},          // penguins
        {12, 10, 10, 12, 11, 11, 16, 11, 13}, // pig
        {6, 10, 7, 6, 6, 5, 9, 11, 9},        // dogs
        {6, 13, 8, 9, 16, 6, 7, 4, 8},        // elephants
    };
    forEveryStage([&](const StageData& stage) {
        // Worlds and stages count from 1 and the table from 0: stage 4.3 is lengths[3][2], which
        // is 10.
        EXPECT_EQ(shortestWin(stage).size(), lengths[stage.worldNumber - 1][stage.stageNumber - 1]);
    });
}

TEST(Worlds, ShortestWinIsTheWayThroughTheBoard) {
    using enum Command;
    // The table of lengths would accept another way of five commands; this fixes the commands
    // themselves.
    EXPECT_EQ(shortestWin(named("1.2")), (std::vector{haut, haut, droite, droite, bas}));
    EXPECT_EQ(shortestWin(named("5.6")), (std::vector{droite, haut, gauche, droite, gauche}));
}

// A misplaced item seldom leaves these numbers alone, even when the shortest way misses it.
TEST(Worlds, WinningListsAreCounted) {
    const struct {
        std::string_view stage;
        std::int64_t lists;
        // The longest list counted, inclusive. Stage 1.3 has one list of at most 8, and its
        // shortest win is 8 long, so that win is the only one.
        int ofAtMost;
    } cases[] = {
        {"1.1", 19, 8},   {"1.2", 6, 8},   {"1.3", 1, 8},   {"1.4", 9, 8},   {"1.5", 2, 8},
        {"1.6", 7, 8},    {"1.7", 1, 8},   {"1.8", 2, 8},   {"1.9", 1, 8},   {"2.1", 8, 7},
        {"2.2", 6, 7},    {"2.3", 4, 8},   {"2.4", 1, 8},   {"2.5", 107, 8}, {"2.6", 4, 8},
        {"2.7", 414, 8},  {"2.8", 54, 8},  {"2.9", 9, 8},   {"3.1", 4, 5},   {"3.2", 264, 8},
        {"3.3", 66, 8},   {"3.4", 520, 8}, {"3.5", 332, 8}, {"3.6", 90, 8},  {"3.7", 35, 8},
        {"3.8", 137, 8},  {"3.9", 26, 8},  {"4.1", 1, 12},  {"4.2", 1, 10},  {"4.3", 704, 16},
        {"4.4", 312, 16}, {"4.5", 19, 13}, {"4.6", 4, 11},  {"4.7", 2, 16},  {"4.8", 382, 16},
        {"4.9", 21, 16},  {"5.1", 4, 6},   {"5.2", 1, 10},  {"5.3", 3, 8},   {"5.4", 2, 7},
        {"5.5", 2, 6},    {"5.6", 1, 6},   {"5.7", 2, 9},   {"5.8", 4, 12},  {"5.9", 10, 10},
        {"6.1", 12, 6},   {"6.2", 60, 16}, {"6.3", 6, 9},   {"6.4", 3, 10},  {"6.5", 5, 16},
        {"6.6", 1, 7},    {"6.7", 2, 8},   {"6.8", 2, 4},   {"6.9", 2, 9},
    };
    for (const auto& [stage, lists, ofAtMost] : cases) {
        const auto counts = winningListCounts(named(stage));
        // The sum reads the entry at ofAtMost, so counts must reach that far; a shorter one ends
        // the test before anything is read past its end.
        ASSERT_GT(std::ssize(counts), ofAtMost) << stage;
        // The end is exclusive, hence the + 1. The std::int64_t start value makes the sum 64 bits
        // wide.
        EXPECT_EQ(std::accumulate(counts.begin(), counts.begin() + ofAtMost + 1, std::int64_t{}),
                  lists)
            << stage;
    }
}

// A key is one picture, which can stand in one place only.
TEST(Worlds, EveryObstacleHasItsOwnPictureAndIsDrawnOnceInPlayback) {
    forEveryStage([](const StageData& stage) {
        std::set<std::string_view> pictures;
        for (const Obstacle& obstacle : stage.obstacles)
            EXPECT_TRUE(pictures.insert(obstacle.picture).second) << obstacle.picture;
        // The set holds each picture once, so a picture left out, repeated or unknown in
        // playbackOrder fails, while the order itself is free.
        EXPECT_TRUE(std::ranges::is_permutation(stage.playbackOrder, pictures));
    });
}

TEST(Worlds, BundleClipAndUnlockFollowFromThePlaceInTheWorld) {
    using enum UnlockTarget::Table;
    const struct {
        std::string_view stage, bundle, winClip;
        UnlockTarget opens;
    } cases[] = {
        {"1.1", "assets1s1", "assets/1/monkeyWin", {level, 1, 2}},
        {"1.8", "assets1s8", "assets/1/monkeyWin", {level, 1, 9}},
        {"1.9", "assets1s9", "assets/anim/anim1-2", {niveaux, 2}},
        {"2.1", "assets2s3", "assets/2/sheepWin", {level, 2, 2}},
        {"6.9", "assets6s9", "assets/anim/anim6-7", {niveaux, 7}},
    };
    for (const auto& [name, bundle, winClip, opens] : cases) {
        SCOPED_TRACE(name);
        const StageData& stage = named(name);
        EXPECT_EQ(stage.stageLabel, "Stage " + std::string(name));
        // The bundle's number need not be the stage's: 2.1 expects assets2s3.
        EXPECT_EQ(stage.bundleName, bundle);
        EXPECT_EQ(stage.winClip, winClip);
        EXPECT_EQ(stage.unlockTarget.table, opens.table);
        EXPECT_EQ(stage.unlockTarget.world, opens.world);
        // The niveaux cases name no stage, so here the field's default is compared.
        EXPECT_EQ(stage.unlockTarget.stage, opens.stage);
    }
}

} // namespace
} // namespace tavi
