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
    /// The frames that can pass before there is work; nothing when none is pending. Work that waits
    /// for a wake is none until it is woken.
    std::optional<Frames> untilNextWork() const;
    /// News from outside the game's time has come: what waits for it runs in the next frame.
    void wake();
    std::size_t jobCount() const { return jobs_.size(); }

private:
    friend class Schedule;
    friend class Task;

    struct Job {
        enum class Kind { perFrame, timed, woken };

        Kind kind;
        Frames period, due;
        std::function<bool()> run; ///< Says whether to run again.
        bool over = false;
    };

    /// When a job that waits for a wake is due until it is woken.
    static constexpr Frames never = Frames::max();

    void runDue(Job::Kind kind);

    Frames now_{0};
    std::vector<std::shared_ptr<Job>> jobs_;
};

} // namespace tavi
