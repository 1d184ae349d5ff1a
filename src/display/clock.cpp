#include "display/clock.h"

#include <algorithm>

namespace tavi {

void Clock::advance() {
    ++now_;
    runDue(Job::Kind::perFrame);
    runDue(Job::Kind::timed);
    std::erase_if(jobs_, [](const auto& job) { return job->over; });
}

void Clock::runDue(Job::Kind kind) {
    // By index, since a job may start others.
    for (std::size_t i = 0; i < jobs_.size(); ++i) {
        Job& job = *jobs_[i];
        if (job.over || job.kind != kind || job.due > now_)
            continue;
        job.due += job.period;
        if (!job.run())
            job.over = true;
    }
}

std::optional<Frames> Clock::untilNextWork() const {
    std::optional<Frames> soonest;
    for (const auto& job : jobs_)
        if (!job->over)
            soonest = std::min(soonest.value_or(Frames::max()), job->due - now_);
    return soonest;
}

} // namespace tavi
