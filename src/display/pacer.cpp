/*
 * Turns real time into clock frames, counted from start_ so that rounding does not add up.
 */
#include "display/pacer.h"

#include <algorithm>

namespace tavi {

void Pacer::catchUp(Time now) {
    constexpr Frames backlog{framesPerSecond / 4};
    const Frames elapsed = std::chrono::floor<Frames>(now - start_) - passed_;
    passed_ += elapsed;
    // Sleeping until a delay ends is not lateness.
    const Frames allowed = clock_.untilNextWork().value_or(Frames{0}) + backlog;
    // If work is due in 30 frames, a stall of 100 runs 30 + 15 = 45; passed_ has counted all 100,
    // so the rest are not made up later.
    for (Frames left = std::min(elapsed, allowed); left > Frames{0}; --left)
        clock_.advance();
}

std::optional<std::chrono::milliseconds> Pacer::timeToSleep(Time now) const {
    const auto work = clock_.untilNextWork();
    if (!work)
        return std::nullopt;
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(passed_ + *work - (now - start_));
    return std::max(left, std::chrono::milliseconds{0});
}

} // namespace tavi
