// The heroine drives the list. The rules give a verdict on every frame, and it is acted out here.

#include "engine/level_stage.h"

#include <algorithm>

namespace tavi {
namespace {

using namespace std::chrono_literals;

constexpr auto delayPlay = 500ms;
constexpr auto stepSoundOffset = 1500ms;

std::string joined(const std::vector<Command>& commands) {
    std::string words;
    // The comma goes before each word but the first, as in "haut,droite".
    for (const Command command : commands)
        words.append(words.empty() ? "" : ",").append(word(command));
    return words;
}

/// The debug line of an outcome, if it has one.
std::string_view logLine(const StageData& stage, Outcome outcome) {
    const bool lateWorld = stage.worldNumber >= 5;
    // A wall is logged only from world 5 on, and a win only before it. An empty result makes
    // decide() log nothing.
    if (outcome == Outcome::stepEnd || (outcome == Outcome::wall && lateWorld))
        return "loser1";
    return outcome == Outcome::win && !lateWorld ? "You Win" : "";
}

} // namespace

// Starts a command at each tick of a timer, while the move itself runs frame by frame in
// animateMoveTo(). The first verdict with an outcome ends the run through decide().
void LevelStage::showGame() {
    asset.sound("clickSound").play();
    enter(StagePhase::Playback);
    context.display.backgroundColour = 0x9E9E91;
    asset.channel("channel").stop();
    stackPlayback();

    const int repeatPlay = static_cast<int>(myCombination.size());
    moveDid = 0;
    context.log("repeatPlay : " + std::to_string(repeatPlay));
    context.log("moveDid : " + std::to_string(moveDid));
    context.log("Tableau : " + joined(myCombination));
    // An empty list has no move that could be judged, so its outcome is decided at once.
    if (repeatPlay == 0)
        decide(Outcome::noCommand);
    else
        myTimerPlay = schedule.repeat(
            delayPlay, repeatPlay, [this] { playTaviGo(); }, [this] { setToNull(); });
}

void LevelStage::stackPlayback() {
    const bool firstWorld = stage.worldNumber == 1;
    show(jumanjeepSprite, asset.picture("jumanjeep"),
         centred(300, {211, firstWorld ? 131.0 : 150.0}));

    // From the garden on, the heroine drives over the blocks instead of behind them.
    const auto underHeroine = [this](std::string_view obstacle) {
        // Before world 5 this is false for every obstacle, so all of them are added after the
        // heroine. From then on only those in `moveHitList` are.
        return stage.worldNumber >= 5 && std::ranges::count(stage.moveHitList, obstacle) == 0;
    };
    const auto addObstacles = [&](bool under) {
        for (const std::string_view obstacle : stage.playbackOrder)
            if (underHeroine(obstacle) == under)
                timer.add(obstacleSprites.at(obstacle));
    };
    timer.add(map1_1Sprite);
    addObstacles(true);
    timer.add({pictoTaviSprite, jumanjeepSprite});
    for (std::size_t i = 0; i < stage.animals.size(); ++i)
        timer.add(animalSprites.at(i));
    addObstacles(false);
    if (firstWorld)
        timer.add(jumanjeepSprite);
}

void LevelStage::playTaviGo() {
    asset.set("channel", asset.sound("pasSound").play({.offset = stepSoundOffset}));
    // The start position and the command are captured once, when the move begins. Each frame is
    // computed from that start and the frame number, which runs from 1, so no rounding adds up.
    schedule.eachFrame([this, initial = heroine, command = myCombination.at(moveDid++),
                        frame = 0]() mutable { return animateMoveTo(initial, command, ++frame); });
}

bool LevelStage::animateMoveTo(Position initial, Command command, int currentFrameCount) {
    heroine = moved(stage, initial, command, currentFrameCount);
    // Positions count `perUnit` parts to the design unit. The factor 1.0 keeps the fraction in the
    // division.
    place(pictoTaviSprite,
          {1.0 * heroine.x / Position::perUnit, 1.0 * heroine.y / Position::perUnit});

    // `moveDid` is 0 here only during the last move. With three commands the ticks leave it at 1,
    // 2 and 3, and setToNull() zeroes it in the turn of the third, before that move's first frame.
    const Verdict verdict = judge(stage, {.heroine = heroine,
                                          .frame = currentFrameCount,
                                          .lastStep = moveDid == 0,
                                          .sheeptouched = sheeptouched});
    // The verdict was given on the contacts of earlier frames; this one counts from the next frame
    // on. It stays noted until setUpBoard() resets it.
    sheeptouched |= verdict.contact;
    // `freed` holds an index into the animals of the stage.
    if (verdict.freed) {
        asset.sound("moutonSound").play();
        fadeout(stage.animals.at(*verdict.freed));
    }
    if (verdict.outcome)
        decide(*verdict.outcome);
    // The move ends with an outcome or after its last frame, whichever comes first.
    return !verdict.outcome && currentFrameCount < totalFrameCount;
}

void LevelStage::fadeout(const Animal& animal) {
    Picture& fence = asset.picture(animal.fence);
    // The effect is keyed by fence and name, so a second call during a fade does not start another
    // that would double its speed. setUpBoard() makes the fence opaque again.
    schedule.effect(fence, "fadeout", fading(fence, -animal.fenceFadeStep));
}

void LevelStage::decide(Outcome outcome) {
    // No further command may begin once the outcome is known. This can also drop the pending
    // setToNull(), which is why showGame() zeroes `moveDid` itself.
    myTimerPlay.cancel();
    if (stopsStepSound(outcome))
        asset.channel("channel").stop();
    if (const std::string_view line = logLine(stage, outcome); !line.empty())
        context.log(std::string(line));
    // The animal is free, and the win is the player's: a quit before it is celebrated keeps it.
    if (outcome == Outcome::win)
        setWin();
    // The phase stays Playback until the delay is over, as winner() and loser() are what change
    // it.
    schedule.after(resultDelay(stage, outcome),
                   [this, outcome] { outcome == Outcome::win ? winner() : loser(); });
}

} // namespace tavi
