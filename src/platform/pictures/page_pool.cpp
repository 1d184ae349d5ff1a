#include "platform/pictures/page_pool.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <new>

namespace tavi {
namespace {

std::size_t pageSize() {
    static const auto size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return size;
}

std::size_t inPages(std::size_t bytes) {
    return (std::max<std::size_t>(bytes, 1) + pageSize() - 1) / pageSize() * pageSize();
}

bool bySize(std::span<std::byte> a, std::span<std::byte> b) {
    return a.size() < b.size();
}

/// Gives pages another address. Pages that were put together before lie in several mappings, which
/// some kernels cannot move as one, so those go in parts.
void moveTo(std::span<std::byte> pages, std::byte* to) {
    if (mremap(pages.data(), pages.size(), pages.size(), MREMAP_MAYMOVE | MREMAP_FIXED, to) !=
        MAP_FAILED)
        return;
    if (pages.size() == pageSize()) {
        // A page lies in one mapping, so this is not to be expected; the room keeps a fresh one.
        munmap(pages.data(), pages.size());
        return;
    }
    const std::size_t half = pages.size() / pageSize() / 2 * pageSize();
    moveTo(pages.first(half), to);
    moveTo(pages.subspan(half), to + half);
}

/// Lets a settling begin again, however the last one ended.
class Settling {
public:
    explicit Settling(std::atomic<bool>& flag) : flag_(flag) {}
    ~Settling() { flag_ = false; }
    Settling(const Settling&) = delete;
    Settling& operator=(const Settling&) = delete;

private:
    std::atomic<bool>& flag_;
};

} // namespace

std::span<std::byte> freshPages(std::size_t bytes) {
    bytes = inPages(bytes);
    // Readying pages in one go costs far less than taking them one fault at a time.
    void* const pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                             MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (pages == MAP_FAILED)
        throw std::bad_alloc();
    return {static_cast<std::byte*>(pages), bytes};
}

void dropPages(std::span<std::byte> pages) {
    munmap(pages.data(), inPages(pages.size()));
}

std::span<std::byte> PagePool::take(std::size_t bytes) {
    bytes = inPages(bytes);
    std::unique_lock lock(mutex_);
    // The smallest that is large enough, and the rest of it kept.
    auto best = spare_.end();
    for (auto each = spare_.begin(); each != spare_.end(); ++each)
        if (each->size() >= bytes && (best == spare_.end() || each->size() < best->size()))
            best = each;
    if (best != spare_.end()) {
        const std::span<std::byte> pages = best->first(bytes);
        if (best->size() > bytes)
            *best = best->subspan(bytes);
        else
            spare_.erase(best);
        spareBytes_ -= bytes;
        return pages;
    }
    if (spare_.empty()) {
        lock.unlock();
        return freshPages(bytes);
    }
    // None is large enough, so several are moved side by side, largest first. New addresses cost
    // little beside fresh pages, which make up only the rest.
    void* const room = mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                            MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED)
        throw std::bad_alloc();
    const std::span<std::byte> pages(static_cast<std::byte*>(room), bytes);
    std::ranges::sort(spare_, bySize);
    std::size_t filled = 0;
    while (filled < bytes && !spare_.empty()) {
        std::span<std::byte>& largest = spare_.back();
        const std::size_t moved = std::min(largest.size(), bytes - filled);
        moveTo(largest.first(moved), pages.data() + filled);
        filled += moved;
        spareBytes_ -= moved;
        if (moved < largest.size())
            largest = largest.subspan(moved);
        else
            spare_.pop_back();
    }
    lock.unlock();
    if (filled < bytes)
        madvise(pages.data() + filled, bytes - filled, MADV_POPULATE_WRITE);
    return pages;
}

void PagePool::give(std::span<std::byte> pages) {
    pages = {pages.data(), inPages(pages.size())};
    const std::scoped_lock lock(mutex_);
    spare_.push_back(pages);
    spareBytes_ += pages.size();
}

void PagePool::keep(std::size_t bytes) {
    const std::scoped_lock lock(mutex_);
    kept_ = bytes == 0 ? 0 : inPages(bytes);
}

void PagePool::settle() {
    // Two at once would both make up the same lack.
    if (settling_.exchange(true))
        return;
    const Settling settling(settling_);
    while (true) {
        std::vector<std::span<std::byte>> going;
        std::size_t wanted = 0;
        {
            const std::scoped_lock lock(mutex_);
            going = trimmed();
            wanted = kept_ - spareBytes_;
            if (going.empty() && wanted == 0)
                return;
        }
        // Outside the lock, since pages come and go slowly and decoders may want some meanwhile.
        for (const std::span<std::byte> pages : going)
            dropPages(pages);
        if (wanted > 0)
            give(freshPages(wanted));
    }
}

bool PagePool::settled() const {
    const std::scoped_lock lock(mutex_);
    return spareBytes_ == kept_ || settling_;
}

std::size_t PagePool::spare() const {
    const std::scoped_lock lock(mutex_);
    return spareBytes_;
}

std::vector<std::span<std::byte>> PagePool::trimmed() {
    // The smallest go first: a large picture is put together from few large pieces sooner.
    std::vector<std::span<std::byte>> going;
    while (spareBytes_ > kept_) {
        const auto smallest = std::ranges::min_element(spare_, bySize);
        std::span<std::byte>& pages = *smallest;
        const std::size_t cut = std::min(pages.size(), inPages(spareBytes_ - kept_));
        going.push_back(pages.last(cut));
        spareBytes_ -= cut;
        if (cut == pages.size())
            spare_.erase(smallest);
        else
            pages = pages.first(pages.size() - cut);
    }
    return going;
}

} // namespace tavi
