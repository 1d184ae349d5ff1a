// The board is hidden and the player enters the way on the pad.

#include "engine/level_stage.h"

namespace tavi {
namespace {

constexpr int squaresPerRow = 8;

/// The box of a command square, counted from 1.
Rect square(int position) {
    // Position 9 gives column 0 and row 1, so its box starts at x 33, y 55.
    const int column = (position - 1) % squaresPerRow, row = (position - 1) / squaresPerRow;
    return {33.0 + 32 * column, 20.0 + 35 * row, 29, 30};
}

std::string_view iconFactory(Command command) {
    constexpr std::string_view keys[] = {"upClass", "downClass", "leftClass", "rightClass"};
    return keys[static_cast<int>(command)];
}

} // namespace

// Runs when the countdown of first() is over. It stops the countdown sound, which first() stored
// as "channel", and builds the entry screen.
void LevelStage::completeHandler() {
    enter(StagePhase::CommandEntry);
    context.display.backgroundColour = 0xB0D9CC;
    // After a lost attempt the commands and icons of that attempt are still held, so both are
    // dropped before the entry begins.
    myCombination.clear();
    map.clear();
    asset.channel("channel").stop();

    showPad();
    showSquares();
    // One row of squares ends at y 50, a second one at y 85. With more than eight squares, what
    // follows therefore moves down from 80 to 100.
    const double top = stage.commandLimit > squaresPerRow ? 100 : 80;
    show(reproduceSprite, asset.picture("reproduce"), {25, top, 267, 69});
    layOut(numberStage, {105, top, 1.0 * stage.labelWidth, 100},
           {.size = 20, .align = TextFormat::Align::left}, stage.stageLabel);
    timer.add({reproduceSprite, numberStage});
}

void LevelStage::showPad() {
    // Down and left are the up and right pictures, turned about their top-left corner.
    down2Sprite.rotation = left2Sprite.rotation = 180;
    show(padSprite, asset.picture("pad"), {49, 160, 222, 301});
    show(up2Sprite, asset.picture("up2"), {148, 280, 27, 33});
    // Turned by 180 degrees, the picture spreads left and up from this point. It covers x 148 to
    // 175 and y 349 to 382, straight below the up arrow.
    show(down2Sprite, asset.picture("down2"), {175, 382, 27, 33});
    show(resetSprite, asset.picture("reset"), {90, 410, 67, 22});
    show(startSprite, asset.picture("start"), {165, 410, 67, 22});
    const auto showSideways = [this](Container& wrapper, Picture& arrow, Point position) {
        // Here the picture itself gets the size and the wrapper only a position, whereas show()
        // stretches the wrapper.
        layOut(arrow, {0, 0, 33, 27});
        wrapper.add(arrow);
        place(wrapper, position);
    };
    showSideways(left2Sprite, asset.picture("left2"), {143, 345});
    showSideways(right2Sprite, asset.picture("right2"), {180, 318});
    timer.add(
        {padSprite, up2Sprite, down2Sprite, left2Sprite, right2Sprite, resetSprite, startSprite});

    up2Sprite.onTap([this] { pushToTab(Command::haut); });
    down2Sprite.onTap([this] { pushToTab(Command::bas); });
    left2Sprite.onTap([this] { pushToTab(Command::gauche); });
    right2Sprite.onTap([this] { pushToTab(Command::droite); });
    resetSprite.onTap([this] { clearTab(); });
    startSprite.onTap([this] { showGame(); });
}

void LevelStage::showSquares() {
    // Positions start at 1, as square() and numberedKey() expect: the first picture is "carre",
    // the second "carre2".
    for (int position = 1; position <= stage.commandLimit; ++position) {
        show(carreSprites[position], asset.picture(numberedKey("carre", position)),
             square(position));
        timer.add(carreSprites[position]);
    }
}

void LevelStage::pushToTab(Command command) {
    // The new command goes one past those already held. With a limit of 8, a ninth tap gives
    // position 9 and is ignored, without a sound.
    const int position = static_cast<int>(myCombination.size()) + 1;
    if (position > stage.commandLimit)
        return;
    myCombination.push_back(command);
    addArrowToScreen(command, position);
}

void LevelStage::addArrowToScreen(Command command, int position) {
    asset.sound("bipSound").play();
    const Rect cell = square(position);
    // A std::list does not move its elements when it grows, so the wrappers already added to
    // `timer` stay where they are.
    Icon& icon = map.emplace_back();
    // The same command may be entered several times, and each entry needs a picture of its own.
    icon.picture = asset.newPicture(iconFactory(command));
    // Upright icons are 15 x 20 and sideways ones 20 x 15, so each kind has its own offset to sit
    // near the middle of the 29 x 30 square.
    show(icon.wrapper, *icon.picture,
         down(command) != 0 ? Rect{cell.x + 6, cell.y + 5, 15, 20}
                            : Rect{cell.x + 4, cell.y + 7, 20, 15});
    timer.add(icon.wrapper);
}

// Commands and icons go together, so the next tap starts again at position 1. The empty squares
// stay.
void LevelStage::clearTab() {
    asset.sound("clickSound").play();
    myCombination.clear();
    map.clear();
}

} // namespace tavi
