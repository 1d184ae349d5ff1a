#include "screens/selection.h"

namespace tavi {
namespace {

std::string lookName(int tile, bool unlocked) {
    return "layerNiv" + std::to_string(tile) + (unlocked ? "on" : "off");
}

} // namespace

Selection::Selection(const Context& given, double scX, double scY, double alignPlus,
                     Progress& saved, std::string title)
    : Screen(given, scX, scY), iphone5s(alignPlus), progress(saved),
      selectLevelon(sprite(std::move(title), Sampling::unsmoothed)) {}

void Selection::init() {
    layOut(selectLevelon, centred(20 + pixels(iphone5s), {181, 33}));
    titleLevel.add({selectLevelon, btnBackS});
    layOutFrame();

    addLook(1, true);
    for (int tile = 2; tile <= tileCount; ++tile) {
        addLook(tile, false);
        addLook(tile, true);
    }

    showLocks();
    add({grid, titleLevel});
    // The screen shows what was last known at once, and what the file says in the frame after its
    // read: a read that waits for another program or a slow disk costs no frames.
    progress.reread();
    schedule.whenWoken([this] {
        showLocks();
        return progress.reading();
    });
}

void Selection::showLocks() {
    // A tile with no row keeps both looks, the unlocked one on top: a player whose wins cannot be
    // saved can still play every stage.
    const auto rows = getAll();
    for (int tile = 2; tile <= tileCount; ++tile) {
        const auto row = static_cast<std::size_t>(tile - 1);
        const bool hasRow = row < rows.size();
        layerNiv(tile, true).visible = !hasRow || rows[row].access;
        layerNiv(tile, false).visible = !hasRow || !rows[row].access;
    }
}

Point Selection::cell(int tile, Size pitch) const {
    const int column = (tile - 1) % 3, row = (tile - 1) / 3;
    return {column * pitch.width, row * pitch.height + pixels(iphone5s)};
}

Item& Selection::layerNiv(int tile, bool unlocked) const {
    return *grid.childNamed(lookName(tile, unlocked));
}

void Selection::addLook(int tile, bool unlocked) {
    Container& look = looks_.emplace_back();
    look.name = lookName(tile, unlocked);
    layOutLook(look, pictures_.emplace_back(context.media, tilePicture(tile, unlocked)), tile,
               unlocked);
    grid.add(look);
}

} // namespace tavi
