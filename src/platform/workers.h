#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tavi {

/// Threads that share out the parts of one job at a time.
class Workers {
public:
    /// `helpers` threads beside the one that calls `run`.
    explicit Workers(unsigned helpers);
    ~Workers();

    /// Calls `job` once for each part, from 0 to `parts` - 1, on this thread and the helpers, and
    /// returns when every call has returned.
    void run(int parts, const std::function<void(int)>& job);

private:
    void help();
    /// Runs parts of the current job until none is left. Holds `lock` when it returns.
    void work(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    const std::function<void(int)>* job_ = nullptr;
    int parts_ = 0, next_ = 0, unfinished_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace tavi
