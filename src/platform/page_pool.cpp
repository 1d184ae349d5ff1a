#include "platform/page_pool.h"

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

} // namespace

PagePool& PagePool::shared() {
    static PagePool pool;
    return pool;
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
        return fresh(bytes);
    }
    // None is large enough: the largest grows, and only the pages that it lacks are fresh. Giving
    // pages other addresses costs little beside making them.
    const auto largest = std::ranges::max_element(spare_, bySize);
    const std::span<std::byte> grown = *largest;
    spare_.erase(largest);
    spareBytes_ -= grown.size();
    lock.unlock();
    void* const pages = mremap(grown.data(), grown.size(), bytes, MREMAP_MAYMOVE);
    if (pages == MAP_FAILED) {
        give(grown);
        return fresh(bytes);
    }
    madvise(static_cast<std::byte*>(pages) + grown.size(), bytes - grown.size(),
            MADV_POPULATE_WRITE);
    return {static_cast<std::byte*>(pages), bytes};
}

void PagePool::give(std::span<std::byte> pages) {
    pages = {pages.data(), inPages(pages.size())};
    const std::scoped_lock lock(mutex_);
    spare_.push_back(pages);
    spareBytes_ += pages.size();
    trim();
}

void PagePool::keep(std::size_t bytes) {
    const std::scoped_lock lock(mutex_);
    kept_ = inPages(bytes);
    trim();
}

void PagePool::topUp() {
    // Two at once would both make up the same lack.
    if (toppingUp_.exchange(true))
        return;
    while (true) {
        std::size_t wanted = 0;
        {
            const std::scoped_lock lock(mutex_);
            if (spareBytes_ >= kept_) {
                toppingUp_ = false;
                return;
            }
            wanted = kept_ - spareBytes_;
        }
        give(fresh(wanted));
    }
}

bool PagePool::lacking() const {
    const std::scoped_lock lock(mutex_);
    return spareBytes_ < kept_;
}

std::span<std::byte> PagePool::fresh(std::size_t bytes) const {
    // Readying pages in one go costs far less than taking them one fault at a time.
    void* const pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                             MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (pages == MAP_FAILED)
        throw std::bad_alloc();
    return {static_cast<std::byte*>(pages), bytes};
}

void PagePool::trim() {
    // The smallest go first: a large picture can grow from a small piece, but only slowly.
    while (spareBytes_ > kept_) {
        const auto smallest = std::ranges::min_element(spare_, bySize);
        std::span<std::byte>& pages = *smallest;
        const std::size_t cut = std::min(pages.size(), inPages(spareBytes_ - kept_));
        munmap(pages.data() + pages.size() - cut, cut);
        spareBytes_ -= cut;
        if (cut == pages.size())
            spare_.erase(smallest);
        else
            pages = pages.first(pages.size() - cut);
    }
}

} // namespace tavi
