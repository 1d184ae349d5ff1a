/*
 * Builds a win's readable name, its table alone deciding whether the stage appears.
 */
#include "progress/unlock_target.h"

namespace tavi {

std::string nameOf(const UnlockTarget& win) {
    const std::string world = std::to_string(win.world);
    // The `level` row with id 1.02 reads "stage 1.2", without the zero.
    return win.table == UnlockTarget::Table::niveaux
               ? "world " + world
               : "stage " + world + "." + std::to_string(win.stage);
}

} // namespace tavi
