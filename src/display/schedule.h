#pragma once

#include "display/clock.h"
#include "display/item.h"

#include <map>
#include <string_view>

namespace tavi {

/// The handle of a delay, a timer or a per-frame notice. Dropping it cancels nothing.
class Task {
public:
    Task() = default;

    bool pending() const;
    void cancel();

private:
    friend class Schedule;

    /// Pending, and not only waiting for a wake, which may never come.
    bool runsByItself() const;

    explicit Task(std::weak_ptr<Clock::Job> job) : job_(std::move(job)) {}

    std::weak_ptr<Clock::Job> job_;
};

/// The work that one owner has on the clock. It is cancelled with the owner, so a callback may
/// safely refer to it.
class Schedule {
public:
    using Notice = std::function<void()>;
    /// One frame of something that moves. Says whether it goes on.
    using Step = std::function<bool()>;

    explicit Schedule(Clock& clock) : clock_(clock) {}
    Schedule(const Schedule&) = delete;
    Schedule& operator=(const Schedule&) = delete;
    ~Schedule() { cancelAll(); }

    Task after(std::chrono::milliseconds delay, Notice notice);
    /// Ticks `count` times; `complete` follows the last tick in the same turn.
    Task repeat(std::chrono::milliseconds interval, int count, Notice tick, Notice complete = {});
    /// Steps from the next frame on.
    Task eachFrame(Step step);
    /// Steps in the frame after each wake of the clock, and keeps no frame coming in between: for
    /// news from another thread, which wakes the clock through the frame loop.
    Task whenWoken(Step step);
    /// Like eachFrame, unless `item` already carries the routine of that name.
    Task effect(const Item& item, std::string_view routine, Step step);

    /// Whether work will run without a wake. What waits for one keeps its owner alive for nothing.
    bool pending() const;
    void cancelAll();

private:
    Task add(Clock::Job::Kind kind, Frames period, Step run);

    Clock& clock_;
    std::vector<Task> tasks_;
    std::map<std::pair<const Item*, std::string_view>, Task> effects_;
};

/// A step that changes the opacity by `change` until it finds the item opaque or transparent.
Schedule::Step fading(Item& item, double change);

} // namespace tavi
