#pragma once

#include "display/screen.h"
#include "progress/progress.h"

#include <list>

namespace tavi {

/// What world select and stage select share: nine tiles with locks, a title and a back button.
class Selection : public Screen {
public:
    static constexpr int tileCount = 9;

    void init() final;

    /// The unlocked look of a tile, counted from 1. It is hidden while the tile is locked.
    Item& layerNivOn(int tile) const { return layerNiv(tile, true); }

    Sprite btnBackS = sprite("menu/boutonBack.png");

protected:
    Selection(const Context& given, double scX, double scY, double alignPlus, Progress& saved,
              std::string title);

    /// Row k decides tile k.
    virtual std::vector<ProgressRow> getAll() const = 0;
    /// Lays out the grid and whatever stands around it.
    virtual void layOutFrame() = 0;
    /// Fills one look of a tile with `picture` and places it in the grid.
    virtual void layOutLook(Container& look, Picture& picture, int tile, bool unlocked) = 0;
    virtual std::string tilePicture(int tile, bool unlocked) const = 0;

    /// The corner of a tile, in a grid of three by three.
    Point cell(int tile, Size pitch) const;

    const double iphone5s;
    Progress& progress;
    Container grid, titleLevel;
    Sprite selectLevelon;

private:
    /// Each tile as its row says.
    void showLocks();
    Item& layerNiv(int tile, bool unlocked) const;
    void addLook(int tile, bool unlocked);

    std::list<Container> looks_;
    std::list<Picture> pictures_;
};

} // namespace tavi
