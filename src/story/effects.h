#pragma once

#include "display/schedule.h"

namespace tavi {

/// The per-frame routines of the story and of the ending. Each call starts one on an item, unless
/// the item already carries it. Distances are in pixels, whatever the screen.
class Effects {
public:
    /// Where the story and the ending differ.
    struct Tuning {
        double fadeinStep;
        double moveRight3Bound;
    };

    Effects(Schedule& schedule, Tuning tuning) : schedule_(schedule), tuning_(tuning) {}

    /// The flickers of a screen count their steps together, and take their phase from the count.
    int counter = 0;

    void startFade(Item& item);
    void stopFade(Item& item);
    void fadeoutSlow(Item& item);
    /// A flash: a fast rise, then a fast fall.
    void startFade2(Item& item);
    /// Smoke: it rises, shrinks and fades.
    void fadeAndSmall(Item& item);
    /// The glow of a television: it flickers hard, then softly, then stays lit.
    void fadeInOut(Item& item);
    /// A picture that flickers ever more weakly and is gone.
    void scaleToNull(Item& item);

    // A slide is named after the side it comes from: moveLeft goes to the right.
    void moveLeft(Item& item) { slide(item, "moveLeft", 1, 0); }
    void moveLeft2(Item& item) { slide(item, "moveLeft2", 1.5, 0); }
    void moveRight3(Item& item) { slide(item, "moveRight3", -5, tuning_.moveRight3Bound); }
    /// Moves by `step` a frame until it finds the item at or past `bound`, then tells `atEnd`.
    void slide(Item& item, std::string_view routine, double step, double bound,
               Schedule::Notice atEnd = {});

private:
    Schedule& schedule_;
    Tuning tuning_;
};

} // namespace tavi
