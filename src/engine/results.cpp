// The win and lose screens.

#include "engine/level_stage.h"

#include "engine/button_panel.h"

namespace tavi {
namespace {

using namespace std::chrono_literals;

constexpr Size resultClipBox{96, 99};
constexpr double resultClipRaise = 100;

} // namespace

// Follows decide() after its delay; the win has been saved by then. The ambiance is stopped before
// the winning sound plays.
void LevelStage::winner() {
    enter(StagePhase::Won);
    asset.channel("channel2").stop();
    asset.sound("soundWin").play();

    ClipLoader& loader = asset.loader("myLoaderWin");
    loader.playOnce(asset.path("urlMonkey"));
    // The last stage of a world shows the larger journey clip in the middle, without the "perfect"
    // picture.
    if (stage.closesWorld()) {
        showClip(loader, journeyClipBox, 0);
    } else {
        showClip(loader, resultClipBox, resultClipRaise);
        show(perfectSprite, asset.picture("perfect"), centred({167, 34}));
        timer.add(perfectSprite);
    }
    // The next and menu buttons get no tap handler here. They are public members, so it can be set
    // from outside the stage.
    showPanel(nextSprite, "next");
}

void LevelStage::loser() {
    enter(StagePhase::Lost);
    asset.channel("channel2").stop();
    // Kept as "channel" so that goToRestart() can cut the sound short.
    asset.set("channel", asset.sound("looseSound").play());

    ClipLoader& loader = asset.loader("myLoaderLoose");
    loader.load(asset.path("urlMonkeyL"));
    showClip(loader, resultClipBox, resultClipRaise);
    show(youLoseSprite, asset.picture("youLose"), centred({154, 30}));
    timer.add(youLoseSprite);
    showPanel(reStartSprite, "reStart");
    reStartSprite.onTap([this] { goToRestart(); });
}

void LevelStage::showPanel(Container& button, std::string_view picture) {
    // first() moved `timer` down by `iphone5s` pixels, and the same distance is taken off here.
    // The 85 units high panel thus ends 135 - 85 = 50 units above the bottom of the screen.
    const ButtonPanel panel{centred(screenHeight() - 135 - pixels(iphone5s), ButtonPanel::size)};
    show(commandRestartSprite, asset.picture("commandRestart"), panel.box);
    show(button, asset.picture(picture), panel.onwardButton());
    show(goToMenuSprite, asset.picture("goToMenu"), panel.menuButton());
    timer.add({commandRestartSprite, button, goToMenuSprite});
}

void LevelStage::setWin() {
    std::function<void()> whenWritten;
    // The callback refers to the log of the context and not to this stage, so it does not need the
    // stage to be alive when it runs.
    if (stage.worldNumber == 1 && stage.stageNumber == 1)
        whenWritten = [&log = context.log] { log("OK"); };
    progress.unlock(stage.unlockTarget, std::move(whenWritten));
}

void LevelStage::goToRestart() {
    asset.channel("channel").stop();
    // Emptying the container at once takes the restart button away during the delay.
    timer.clear();
    // The ambiance of a stage with an intro belongs to that intro, and neither is played again.
    schedule.after(100ms, [this] { stage.introClip.empty() ? init() : first(); });
}

} // namespace tavi
