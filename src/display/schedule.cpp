/*
 * Puts jobs on a clock and hands out tasks that watch them without keeping them alive. Cancelling
 * marks the job as over, and the clock drops it at the end of a frame. A task whose job is gone
 * simply counts as not pending.
 */
#include "display/schedule.h"

#include <algorithm>

namespace tavi {

bool Task::pending() const {
    const auto job = job_.lock();
    return job && !job->over;
}

bool Task::runsByItself() const {
    const auto job = job_.lock();
    return job && !job->over && job->kind != Clock::Job::Kind::woken;
}

void Task::cancel() {
    if (const auto job = job_.lock())
        job->over = true;
}

Task Schedule::after(std::chrono::milliseconds delay, Notice notice) {
    return repeat(delay, 1, std::move(notice));
}

Task Schedule::repeat(std::chrono::milliseconds interval, int count, Notice tick, Notice complete) {
    // The last tick and `complete` come in the same call. A count of 0 still ticks once, but
    // `complete` is then not told.
    auto run = [count, tick = std::move(tick), complete = std::move(complete)]() mutable {
        tick();
        if (--count == 0 && complete)
            complete();
        return count > 0;
    };
    // Rounded up to whole frames: 100 ms is 6 frames, and 10 ms or 0 ms is 1.
    const Frames period = std::max(Frames{1}, std::chrono::ceil<Frames>(interval));
    return add(Clock::Job::Kind::timed, period, std::move(run));
}

Task Schedule::eachFrame(Step step) {
    return add(Clock::Job::Kind::perFrame, Frames{1}, std::move(step));
}

Task Schedule::whenWoken(Step step) {
    return add(Clock::Job::Kind::woken, Frames{0}, std::move(step));
}

Task Schedule::effect(const Item& item, std::string_view routine, Step step) {
    // While the same routine still runs on the item, the new step is dropped and the running task
    // is returned.
    Task& task = effects_[{&item, routine}];
    if (!task.pending())
        task = eachFrame(std::move(step));
    return task;
}

bool Schedule::pending() const {
    return std::ranges::any_of(tasks_, &Task::runsByItself);
}

void Schedule::cancelAll() {
    std::ranges::for_each(tasks_, &Task::cancel);
}

Task Schedule::add(Clock::Job::Kind kind, Frames period, Step run) {
    // Tasks that have ended are cleared out here, so the list does not grow with each job started.
    std::erase_if(tasks_, [](const Task& task) { return !task.pending(); });
    const Frames due = kind == Clock::Job::Kind::woken ? Clock::never : clock_.now() + period;
    clock_.jobs_.push_back(
        std::make_shared<Clock::Job>(Clock::Job{kind, period, due, std::move(run)}));
    return tasks_.emplace_back(Task{clock_.jobs_.back()});
}

Schedule::Step fading(Item& item, double change) {
    // The item is held by reference and must outlive the step. The limit is tested before the
    // change, so fading from 0 by 0.1 takes ten calls and ends on the eleventh.
    return [&item, change] {
        if (change > 0 ? item.alpha >= 1 : item.alpha <= 0)
            return false;
        item.fade(change);
        return true;
    };
}

} // namespace tavi
