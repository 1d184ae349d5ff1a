#pragma once

#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

namespace tavi {

/// A few threads that take jobs in the order they were given. Jobs still waiting when it goes are
/// dropped; their futures then report a broken promise.
class JobQueue {
public:
    explicit JobQueue(unsigned count);
    ~JobQueue();
    JobQueue(const JobQueue&) = delete;
    JobQueue& operator=(const JobQueue&) = delete;

    template <typename Job>
    std::shared_future<std::invoke_result_t<Job>> run(Job job) {
        auto task =
            std::make_shared<std::packaged_task<std::invoke_result_t<Job>()>>(std::move(job));
        std::shared_future result = task->get_future().share();
        post([task] { (*task)(); });
        return result;
    }

private:
    void post(std::function<void()> job);
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::queue<std::function<void()>> jobs_;
    bool closing_ = false;
    std::vector<std::thread> threads_;
};

} // namespace tavi
