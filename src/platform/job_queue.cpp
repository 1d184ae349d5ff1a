/*
 * Runs posted jobs on a fixed set of threads, which sleep until post() or the destructor wakes
 * them.
 */
#include "platform/job_queue.h"

namespace tavi {

JobQueue::JobQueue(unsigned count) {
    for (unsigned i = 0; i < count; ++i)
        threads_.emplace_back([this] { work(); });
}

JobQueue::~JobQueue() {
    {
        const std::scoped_lock lock(mutex_);
        closing_ = true;
        // Only waiting jobs are dropped; one already running is finished before join() returns.
        jobs_ = {};
    }
    wake_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

void JobQueue::post(std::function<void()> job) {
    {
        const std::scoped_lock lock(mutex_);
        jobs_.push(std::move(job));
    }
    wake_.notify_one();
}

void JobQueue::work() {
    for (;;) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return closing_ || !jobs_.empty(); });
        if (closing_)
            return;
        const std::function<void()> job = std::move(jobs_.front());
        jobs_.pop();
        // Released before the job runs, or no other thread could post or take one meanwhile.
        lock.unlock();
        job();
    }
}

} // namespace tavi
