#pragma once

#include "display/clock.h"

namespace tavi {

/// Feeds real time to the clock.
class Pacer {
public:
    using Time = std::chrono::steady_clock::time_point;

    Pacer(Clock& clock, Time start) : clock_(clock), start_(start) {}

    /// Runs the frames that are due by `now`. After a stall it makes up a quarter of a second and
    /// drops the rest, so the player does not lose a countdown to it.
    void catchUp(Time now);

    /// How long the program may sleep; nothing when only the player can wake it.
    std::optional<std::chrono::milliseconds> timeToSleep(Time now) const;

private:
    Clock& clock_;
    Time start_;
    Frames passed_{0}; ///< Of real time, whether they were run or dropped.
};

} // namespace tavi
