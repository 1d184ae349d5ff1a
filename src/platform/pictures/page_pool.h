#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <span>
#include <vector>

namespace tavi {

/// Pages of their own, straight from the system and ready to be written.
std::span<std::byte> freshPages(std::size_t bytes);
/// Gives back what `freshPages` gave, whatever its size was rounded to.
void dropPages(std::span<std::byte> pages);

/// Memory for bitmaps. Fresh pages are slow to come by, and on some machines one thread at a time
/// gets them, so the pages of a bitmap that goes are kept for the next, and a few more are readied
/// while nothing waits for them. It must outlive every bitmap whose pages it gave.
class PagePool {
public:
    PagePool() = default;
    ~PagePool() {
        keep(0);
        settle();
    }
    PagePool(const PagePool&) = delete;
    PagePool& operator=(const PagePool&) = delete;

    /// Pages for at least `bytes`, holding whatever was there before.
    std::span<std::byte> take(std::size_t bytes);
    /// Takes back what `take` gave, whatever its size was rounded to. The pages stay at hand until
    /// the pool settles.
    void give(std::span<std::byte> pages);

    /// How much to keep and ready from now on.
    void keep(std::size_t bytes);
    /// Gives the pages beyond that back to the system, or readies more up to it. Slow: meant for a
    /// thread that nothing waits for. Throws when the system has no more pages, and can be asked
    /// again later all the same.
    void settle();
    /// Whether it holds what it is to keep, or is on its way there.
    bool settled() const;
    /// The bytes ready now.
    std::size_t spare() const;

private:
    /// Takes out what is beyond what it keeps.
    std::vector<std::span<std::byte>> trimmed();

    mutable std::mutex mutex_;
    std::vector<std::span<std::byte>> spare_;
    std::size_t spareBytes_ = 0, kept_ = 0;
    std::atomic<bool> settling_ = false;
};

} // namespace tavi
