/*
 * Fills in the hooks of `Selection` for the stages of one world, which is fixed at construction.
 */
#pragma once

#include "screens/selection.h"

namespace tavi {

/// The stage select of one world.
class Stage : public Selection {
public:
    Stage(const Context& given, double scX, double scY, double alignPlus, Progress& saved,
          int world)
        : Selection(given, scX, scY, alignPlus, saved, "menu/selectStage.png"), world_(world) {}

private:
    std::vector<ProgressRow> getAll() const override { return progress.stages(world_); }
    void layOutFrame() override;
    void layOutLook(Container& look, Picture& picture, int tile, bool unlocked) override;
    std::string tilePicture(int tile, bool unlocked) const override;

    // Must stay above `level1on`, whose initialiser reads it: members are set up in the order of
    // declaration.
    const int world_;
    Sprite level1on = sprite("menu/taviWarm" + std::to_string(world_) + ".png");
    // A list, so that numbers already added to a look stay in place.
    std::list<TextField> numbers_;
};

} // namespace tavi
