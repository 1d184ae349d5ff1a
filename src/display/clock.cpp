/*
 * Keeps the jobs of its schedules in one list and runs those that are due, kind by kind, in each
 * frame. A job that ends is only marked; it leaves the list after the three passes, so indexes
 * hold while jobs run.
 */
#include "display/clock.h"

#include <algorithm>

namespace tavi {

void Clock::advance() {
    ++now_;
    runDue(Job::Kind::perFrame);
    runDue(Job::Kind::timed);
    runDue(Job::Kind::woken);
    std::erase_if(jobs_, [](const auto& job) { return job->over; });
}

void Clock::runDue(Job::Kind kind) {
    // By index, since a job may start others.
    for (std::size_t i = 0; i < jobs_.size(); ++i) {
        Job& job = *jobs_[i];
        if (job.over || job.kind != kind || job.due > now_)
            continue;
        // Set before the run, so that a wake during it counts for the next frame.
        job.due = job.kind == Job::Kind::woken ? never : job.due + job.period;
        if (!job.run())
            job.over = true;
    }
}

std::optional<Frames> Clock::untilNextWork() const {
    std::optional<Frames> soonest;
    for (const auto& job : jobs_)
        if (!job->over && job->due != never)
            soonest = std::min(soonest.value_or(Frames::max()), job->due - now_);
    return soonest;
}

void Clock::wake() {
    for (const auto& job : jobs_)
        if (job->kind == Job::Kind::woken && job->due == never)
            job->due = now_ + Frames{1};
}

} // namespace tavi
