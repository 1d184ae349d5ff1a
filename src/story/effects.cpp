/*
 * Turns each effect into a small step function that the schedule runs under a name, going on while
 * it returns true. The steps hold their item by reference, so the item has to outlive them. The
 * two flickers also read and advance the shared counter, which the screens set back to 0.
 */
#include "story/effects.h"

namespace tavi {

void Effects::startFade(Item& item) {
    schedule_.effect(item, "fadein", fading(item, tuning_.fadeinStep));
}

void Effects::stopFade(Item& item) {
    schedule_.effect(item, "fadeout", fading(item, -0.1));
}

void Effects::fadeoutSlow(Item& item) {
    schedule_.effect(item, "fadeoutSlow", fading(item, -0.05));
}

void Effects::startFade2(Item& item) {
    schedule_.effect(item, "fadeInFast", [this, &item, rise = fading(item, 0.5)] {
        if (rise())
            return true;
        // The fall begins only when the rise reports its end, and under a second name, since the
        // item still carries "fadeInFast" during this step.
        schedule_.effect(item, "fadeOutFast", fading(item, -0.5));
        return false;
    });
}

void Effects::fadeAndSmall(Item& item) {
    schedule_.effect(item, "fadeAndSmall", [&item, fade = fading(item, -0.01)] {
        if (!fade())
            return false;
        item.y -= 1;
        item.scale = {item.scale.x - 0.01, item.scale.y - 0.01};
        return true;
    });
}

void Effects::fadeInOut(Item& item) {
    schedule_.effect(item, "fadeInOut", [this, &item, settle = fading(item, 0.1)] {
        // Steps 0 to 149 flicker hard, 150 to 299 softly, and from 300 on the item settles. Two
        // flickers at once use up the count twice as fast.
        const int count = counter++;
        const bool lit = item.alpha >= 0;
        if (count >= 300)
            return settle();
        item.fade(count < 150 ? (lit ? -0.4 : 0.6) : (lit ? -0.2 : 0.5));
        return true;
    });
}

void Effects::scaleToNull(Item& item) {
    schedule_.effect(item, "scaleToNull", [this, &item, vanish = fading(item, -0.1)] {
        // An item that joins when the count is already 40 or more skips the flicker and just fades
        // out.
        const int count = counter++;
        const bool lit = item.alpha > 0;
        if (count >= 40)
            return vanish();
        item.fade(count < 20 ? (lit ? -0.6 : 0.7) : (lit ? -0.5 : 0.2));
        return true;
    });
}

void Effects::slide(Item& item, std::string_view routine, double step, double bound,
                    Schedule::Notice atEnd) {
    schedule_.effect(item, routine, [&item, step, bound, atEnd = std::move(atEnd)] {
        // Tested before the move, so the item may overshoot: from -108 by 50 towards 1000 it stops
        // at 1042, and atEnd is told one frame later.
        const bool arrived = step > 0 ? item.x >= bound : item.x <= bound;
        if (!arrived)
            item.x += step;
        else if (atEnd)
            atEnd();
        return !arrived;
    });
}

} // namespace tavi
