/*
 * Decides what a walk has come to, one frame at a time. Before a step's last frame, judge() tests
 * only the walls; on that frame it passes the Moment to judgeStepEnd() or judgeLastStep(). Nothing
 * is remembered between calls, so the caller must carry the position and any earlier contact from
 * step to step.
 */
#include "engine/rules.h"

#include <algorithm>

namespace tavi {
namespace {

using namespace std::chrono_literals;

/// Boxes that only touch do not hit.
bool hits(const StageData& stage, Position heroine, const Box& box) {
    // The heroine is in tenths, boxes in design units, so box edges are scaled up. A box at x 60
    // and 40 wide ends at 1000 tenths: she hits it at 999, not at 1000.
    constexpr int unit = Position::perUnit;
    const Box own = stage.heroineBox();
    return heroine.x < (box.x + box.width) * unit && box.x * unit < heroine.x + own.width * unit &&
           heroine.y < (box.y + box.height) * unit && box.y * unit < heroine.y + own.height * unit;
}

bool hitsAny(const StageData& stage, Position heroine, const ObstacleList& list) {
    return std::ranges::any_of(stage.obstacles, [&](const Obstacle& obstacle) {
        return hits(stage, heroine, obstacle.box) && std::ranges::count(list, obstacle.picture) > 0;
    });
}

std::optional<std::size_t> animalAt(const StageData& stage, Position heroine) {
    for (std::size_t i = 0; i < stage.animals.size(); ++i)
        if (hits(stage, heroine, stage.animals[i].box))
            return i;
    return std::nullopt;
}

Verdict judgeStepEnd(const StageData& stage, const Moment& moment) {
    // Off the board means wholly outside boardBox, since hits() asks only for an overlap.
    if (hitsAny(stage, moment.heroine, stage.stepHitList) || !hits(stage, moment.heroine, boardBox))
        return {.outcome = Outcome::stepEnd};
    const auto animal = animalAt(stage, moment.heroine);
    if (!animal || stage.goalRule == GoalRule::lastOnly)
        return {};
    // A later contact is still reported, but names no animal to free.
    return {.contact = true, .freed = moment.sheeptouched ? std::nullopt : animal};
}

Verdict judgeLastStep(const StageData& stage, const Moment& moment) {
    const auto animal = animalAt(stage, moment.heroine);
    // The animal is looked for first, so it outweighs an obstacle that she overlaps as well.
    if (!animal) {
        const bool blocked = hitsAny(stage, moment.heroine, stage.lastHitList);
        return {.outcome = blocked ? Outcome::obstacle : Outcome::emptyCell};
    }
    const bool again = moment.sheeptouched;
    const Outcome ifTwoNeeded = again ? Outcome::win : Outcome::firstContact;
    switch (stage.goalRule) {
    case GoalRule::lastOnly:
    case GoalRule::lastWithContacts:
        return {Outcome::win, true, again ? std::nullopt : animal};
    case GoalRule::twoContacts:
        // Arriving too early frees nothing here, while twoContactsCry names the animal either way.
        return {ifTwoNeeded, true, again ? animal : std::nullopt};
    case GoalRule::twoContactsCry:
        break;
    }
    return {ifTwoNeeded, true, animal};
}

} // namespace

Position startPosition(const StageData& stage) {
    return {stage.heroineStart.x * Position::perUnit, stage.heroineStart.y * Position::perUnit};
}

Position moved(const StageData& stage, Position from, Command command, int frame) {
    // Dividing last keeps the fraction: with a pitch of 68, frame 3 gives 68 * 10 * 3 / 10 = 204
    // tenths. Taking frame / totalFrameCount first would give 0 until the last frame.
    const int distance = stage.cellPitch * Position::perUnit * frame / totalFrameCount;
    return {from.x + across(command) * distance, from.y + down(command) * distance};
}

Verdict judge(const StageData& stage, const Moment& moment) {
    // The last frame skips moveHitList; a wall counts there only if the list for that step's end
    // names it too.
    if (moment.frame == totalFrameCount)
        return moment.lastStep ? judgeLastStep(stage, moment) : judgeStepEnd(stage, moment);
    if (hitsAny(stage, moment.heroine, stage.moveHitList))
        return {.outcome = Outcome::wall};
    return {};
}

std::chrono::milliseconds resultDelay(const StageData& stage, Outcome outcome) {
    const bool lostOnLastStep = outcome == Outcome::firstContact || outcome == Outcome::obstacle ||
                                outcome == Outcome::emptyCell;
    return lostOnLastStep ? stage.lastStepLossDelay : 500ms;
}

bool stopsStepSound(Outcome outcome) {
    return outcome == Outcome::wall || outcome == Outcome::stepEnd || outcome == Outcome::obstacle;
}

} // namespace tavi
