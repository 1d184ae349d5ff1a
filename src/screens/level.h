/*
 * Fills in the hooks that `Selection::init` calls, with `progress.worlds()` as the source of the
 * rows. `init` runs after construction, so these overrides are the ones it reaches.
 */
#pragma once

#include "screens/selection.h"

namespace tavi {

/// World select.
class Level : public Selection {
public:
    Level(const Context& given, double scX, double scY, double alignPlus, Progress& saved)
        : Selection(given, scX, scY, alignPlus, saved, "menu/selectLevel.png") {}

private:
    std::vector<ProgressRow> getAll() const override { return progress.worlds(); }
    void layOutFrame() override;
    void layOutLook(Container& look, Picture& picture, int tile, bool unlocked) override;
    std::string tilePicture(int tile, bool unlocked) const override;
};

} // namespace tavi
