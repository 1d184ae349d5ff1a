/*
 * Gives `Selection` the layout and the tile pictures of world select.
 */
#include "screens/level.h"

namespace tavi {

void Level::layOutFrame() {
    place(grid, {30, 70 + pixels(iphone5s)});
    titleLevel.y = iphone5s;
    layOut(btnBackS, centred(screenHeight() - 67 - pixels(iphone5s), {26, 27}));
}

void Level::layOutLook(Container& look, Picture& picture, int tile, bool) {
    // Tile 5 is in column 1 of row 1, so its x is 90.
    const Point corner = cell(tile, {90, 105});
    const bool wide = tile == 3 || tile == 5 || tile == 6;
    show(look, picture, {corner.x, corner.y, wide ? 79.0 : 78.0, 78});
}

std::string Level::tilePicture(int tile, bool unlocked) const {
    // `Selection::init` adds no locked look for tile 1, so one picture is enough.
    if (tile == 1)
        return "menu/niveau1.png";
    return "menu/niveau" + std::to_string(tile) + (unlocked ? "on.png" : "off.png");
}

} // namespace tavi
