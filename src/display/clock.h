#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tavi {

constexpr int framesPerSecond = 60;
using Frames = std::chrono::duration<std::int64_t, std::ratio<1, framesPerSecond>>;

/// Game time. It moves only when it is told to, a frame at a time, so every device and every test
/// sees the same game. Work is put on it through a Schedule.
class Clock {
public:
    /// Runs one frame: the per-frame notices in the order they were started, then the delays and
    /// timers that are due. So whatever a delay builds is drawn once before it starts to move.
    void advance();

    Frames now() const { return now_; }
    /// The frames that can pass before there is work; nothing when none is pending.
    std::optional<Frames> untilNextWork() const;
    std::size_t jobCount() const { return jobs_.size(); }

private:
    friend class Schedule;
    friend class Task;

    struct Job {
        enum class Kind { perFrame, timed };

        Kind kind;
        Frames period, due;
        std::function<bool()> run; ///< Says whether to run again.
        bool over = false;
    };

    void runDue(Job::Kind kind);

    Frames now_{0};
    std::vector<std::shared_ptr<Job>> jobs_;
};

} // namespace tavi
