// The board is on view while the countdown runs.

#include "engine/level_stage.h"

namespace tavi {
namespace {

using namespace std::chrono_literals;

Rect rect(const Box& box) {
    return {1.0 * box.x, 1.0 * box.y, 1.0 * box.width, 1.0 * box.height};
}

} // namespace

// Begins an attempt, both on arrival and after a loss. The countdown sound is kept as "channel"
// for completeHandler() to stop.
void LevelStage::first() {
    enter(StagePhase::Memorise);
    asset.set("channel", asset.sound("timerSound").play({.loops = 999}));
    repeat = stage.memoriseTicks;
    // The count is passed by value, so timerHandler() can lower `repeat` without shortening the
    // countdown.
    schedule.repeat(
        1000ms, repeat, [this] { timerHandler(); }, [this] { completeHandler(); });

    setUpBoard();
    show(taviChronoSprite, asset.picture("taviChrono"), {185, 340, 114, 124});
    show(fondChronoSprite, asset.picture("fondChrono"), {23, 350, 113, 113});
    // With a box height of 0 the field takes the height that its lines need.
    layOut(statusTextField, {23, 375, 113, 0}, {.size = 30}, std::to_string(repeat));
    // pixels() divides by the scale and layOut() multiplies by it again, so the lines are set 2
    // pixels closer at every screen size.
    layOut(statusTextField2, {79, 296, 162, 0}, {.size = 13, .leading = pixels(-2)},
           stage.hintTexts.in(ln));

    // Set directly and not through place(), so the shift is in pixels and is not scaled.
    timer.y = iphone5s;
    timer.add(
        {map1_1Sprite, taviChronoSprite, statusTextField2, fondChronoSprite, pictoTaviSprite});
    for (std::size_t i = 0; i < stage.animals.size(); ++i)
        timer.add(animalSprites.at(i));
    timer.add(statusTextField);
    for (const Obstacle& obstacle : stage.obstacles)
        timer.add(obstacleSprites[obstacle.picture]);
}

void LevelStage::setUpBoard() {
    // After a loss the heroine is still where the last attempt left her, and a contact may still
    // be noted. Both are reset before the board is shown.
    heroine = startPosition(stage);
    sheeptouched = false;
    show(map1_1Sprite, asset.picture("map1_1"), rect(boardBox));
    show(pictoTaviSprite, asset.picture("pictoTavi"), rect(stage.heroineBox()));
    for (std::size_t i = 0; i < stage.animals.size(); ++i) {
        const Animal& animal = stage.animals[i];
        Picture& fence = asset.picture(animal.fence);
        // Fences are shared between stages, so an earlier win may have left this one faded.
        fence.alpha = 1;
        // The animal goes in before its fence, so the fence lies over it. show() then stretches
        // the wrapper with both to the animal's box.
        animalSprites.at(i).add(asset.picture(animal.picture));
        show(animalSprites.at(i), fence, rect(animal.box));
    }
    for (const Obstacle& obstacle : stage.obstacles)
        show(obstacleSprites[obstacle.picture], asset.picture(obstacle.picture),
             rect(obstacle.box));
}

// The field starts at the full count, so the last tick writes 0 just before completeHandler()
// takes over.
void LevelStage::timerHandler() {
    statusTextField.text = std::to_string(--repeat);
}

} // namespace tavi
