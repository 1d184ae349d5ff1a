/*
 * Shares a job's parts among the calling thread and its helpers: each claims the next index under
 * one mutex, then runs it with the mutex released.
 */
#include "platform/workers.h"

namespace tavi {

Workers::Workers(unsigned helpers) {
    for (unsigned i = 0; i < helpers; ++i)
        threads_.emplace_back([this] { help(); });
}

Workers::~Workers() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

void Workers::run(int parts, const std::function<void(int)>& job) {
    std::unique_lock lock(mutex_);
    job_ = &job;
    parts_ = parts;
    next_ = 0;
    unfinished_ = parts;
    // The caller still holds the lock, so it claims a lone part itself.
    if (parts > 1)
        wake_.notify_all();
    work(lock);
    // Helpers may still be inside their last parts, using the caller's `job` by pointer.
    finished_.wait(lock, [this] { return unfinished_ == 0; });
    job_ = nullptr;
}

void Workers::help() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || next_ < parts_; });
        if (stopping_)
            return;
        work(lock);
    }
}

void Workers::work(std::unique_lock<std::mutex>& lock) {
    while (next_ < parts_) {
        const int part = next_++;
        const auto& job = *job_;
        lock.unlock();
        job(part);
        lock.lock();
        // The last part to return, not the last claimed, ends the wait in run().
        if (--unfinished_ == 0)
            finished_.notify_all();
    }
}

} // namespace tavi
