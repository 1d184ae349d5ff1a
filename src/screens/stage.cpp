/*
 * Gives `Selection` the layout of stage select and draws each tile as a picture with its number on
 * top.
 */
#include "screens/stage.h"

namespace tavi {

void Stage::layOutFrame() {
    place(grid, {60, 70 + pixels(iphone5s)});
    layOut(btnBackS, centred(screenHeight() - 53, {26, 26}));
    layOut(level1on, centred(screenHeight() - 222, {150, 144}));
    titleLevel.add(level1on);
}

void Stage::layOutLook(Container& look, Picture& picture, int tile, bool unlocked) {
    TextField& number = numbers_.emplace_back();
    layOut(picture, {0, 0, 100, 100});
    layOut(number, {5, 7, 100, 0}, {.size = 40, .colour = unlocked ? 0xFFFFFFU : 0xADADADU},
           std::to_string(tile));
    look.add({picture, number});
    // Laid out at 100 and halved, a tile is 50 wide in a column pitch of 70, which leaves 20
    // between tiles.
    look.scale = {0.5, 0.5};
    place(look, cell(tile, {70, 65}));
}

// The tile is ignored, as the number drawn over the picture tells the tiles apart.
std::string Stage::tilePicture(int, bool unlocked) const {
    return "menu/stages" + std::to_string(world_) + (unlocked ? ".png" : "off.png");
}

} // namespace tavi
