/*
 * Finds the value of a keyed property at a frame by easing between the two keys around it. Before
 * the first key and after the last one the value stays at that key's.
 */
#include "display/track.h"

#include <algorithm>
#include <cmath>

namespace tavi {
namespace {

/// The share of the way that is done when `t` of the time has passed.
double ease(Easing easing, double t) {
    constexpr double overshoot = 1.7;
    const double left = 1 - t;
    switch (easing) {
    case Easing::in:
        return t * t;
    case Easing::out:
        return 1 - left * left;
    case Easing::inOut:
        return t * t * (3 - 2 * t);
    case Easing::back:
        // At the start `left` is 1 and this gives 1 + 1.7 - 2.7 = 0. Once `left` is below 1.7 /
        // 2.7, about 0.63, the share exceeds 1, then comes back to 1 at the end.
        return 1 + left * left * (overshoot - (overshoot + 1) * left);
    case Easing::hold:
        return 0;
    case Easing::linear:
        break;
    }
    return t;
}

} // namespace

double Track::at(double frame) const {
    // A frame that falls on a key makes that key `before`. So `next` is strictly later, and the
    // division below cannot be by zero even when two keys share a frame.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin())
        return next->value;
    const Key& before = *(next - 1);
    if (next == keys.end())
        return before.value;
    const double t = (frame - before.frame) / (next->frame - before.frame);
    return std::lerp(before.value, next->value, ease(next->easing, t));
}

} // namespace tavi
