#include "platform/pictures/bitmap.h"
#include "platform/pictures/page_pool.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <optional>

namespace tavi {
namespace {

const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));

bool mapped(const void* address) {
    return msync(const_cast<void*>(address), page, MS_ASYNC) == 0;
}

TEST(PagePool, HandsOutThePagesItWasGivenBeforeFreshOnes) {
    PagePool pool;
    const std::span<std::byte> first = pool.take(10 * page);
    std::ranges::fill(first, std::byte{7});
    pool.give(first);
    EXPECT_EQ(pool.spare(), 10 * page);

    // A smaller one comes from the front of the piece, and the rest stays for the next.
    const std::span<std::byte> smaller = pool.take(3 * page + 1);
    EXPECT_EQ(smaller.data(), first.data());
    EXPECT_EQ(smaller.size(), 4 * page);
    EXPECT_EQ(smaller[0], std::byte{7});
    const std::span<std::byte> rest = pool.take(6 * page);
    EXPECT_EQ(rest.data(), first.data() + 4 * page);
    EXPECT_EQ(pool.spare(), 0U);

    // One larger than any piece is made of them all, the largest first, and fresh pages.
    pool.give(smaller);
    pool.give(rest);
    const std::span<std::byte> larger = pool.take(20 * page);
    ASSERT_EQ(larger.size(), 20 * page);
    EXPECT_EQ(pool.spare(), 0U);
    for (const std::size_t at : {0UL, 5 * page, 6 * page, 9 * page})
        EXPECT_EQ(larger[at], std::byte{7}) << at / page;
    EXPECT_EQ(larger[10 * page], std::byte{0});

    // Its pages lie in several mappings now, and move on all the same.
    for (std::size_t each = 0; each < 20; ++each)
        larger[each * page] = static_cast<std::byte>(each);
    pool.give(larger);
    const std::span<std::byte> largest = pool.take(30 * page);
    for (std::size_t each = 0; each < 20; ++each)
        EXPECT_EQ(largest[each * page], static_cast<std::byte>(each)) << each;
    std::ranges::fill(largest, std::byte{1});
    pool.give(largest);
}

TEST(PagePool, KeepsNoMoreThanItIsToldAndReadiesUpToThat) {
    PagePool pool;
    const auto three = pool.take(3 * page), five = pool.take(5 * page), eight = pool.take(8 * page);
    for (const auto pages : {three, five, eight})
        pool.give(pages);
    EXPECT_EQ(pool.spare(), 16 * page);

    // The smallest pieces go back to the system first.
    pool.keep(9 * page);
    EXPECT_FALSE(pool.settled());
    pool.settle();
    EXPECT_EQ(pool.spare(), 9 * page);
    EXPECT_TRUE(pool.settled());
    EXPECT_EQ(pool.take(8 * page).size(), 8 * page);
    EXPECT_EQ(pool.spare(), page);

    pool.keep(12 * page + 1);
    EXPECT_FALSE(pool.settled());
    pool.settle();
    EXPECT_TRUE(pool.settled());
    EXPECT_EQ(pool.spare(), 13 * page);
    const std::span<std::byte> grown = pool.take(13 * page);
    std::ranges::fill(grown, std::byte{2});
    pool.give(grown);

    pool.keep(0);
    pool.settle();
    EXPECT_EQ(pool.spare(), 0U);
}

TEST(PagePool, SettlesAgainAfterTheSystemHadNoPagesToGive) {
    PagePool pool;
    pool.give(pool.take(4 * page));
    // More than any address space holds.
    pool.keep(std::size_t{1} << 62);
    EXPECT_THROW(pool.settle(), std::bad_alloc);
    EXPECT_FALSE(pool.settled());

    // Both ways still work: trimming, then readying.
    pool.keep(page);
    pool.settle();
    EXPECT_TRUE(pool.settled());
    EXPECT_EQ(pool.spare(), page);
    pool.keep(3 * page);
    pool.settle();
    EXPECT_EQ(pool.spare(), 3 * page);
}

TEST(PagePool, ABitmapIsTransparentOnPagesThatHeldAnother) {
    PagePool pool;
    for (int round = 0; round < 3; ++round) {
        {
            Bitmap old({256, 64}, &pool);
            std::ranges::fill(old.pixels(), 0xFFFFFFFF);
        }
        const Bitmap fresh({200, 80}, &pool);
        EXPECT_TRUE(
            std::ranges::all_of(fresh.pixels(), [](std::uint32_t pixel) { return pixel == 0; }))
            << "round " << round;
    }
}

TEST(PagePool, PagesGoBackToTheSystemWithWhatHeldThem) {
    // A bitmap from a pool, and one with pages of its own. Each is looked at before another can
    // be mapped where it was.
    for (const bool pooled : {true, false}) {
        const void* pixels = nullptr;
        bool whileHeld = false;
        {
            std::optional<PagePool> pool;
            if (pooled)
                pool.emplace();
            const Bitmap bitmap({64, 64}, pool ? &*pool : nullptr);
            pixels = bitmap.pixels().data();
            whileHeld = mapped(pixels);
        }
        EXPECT_FALSE(mapped(pixels)) << pooled;
        EXPECT_TRUE(whileHeld) << pooled;
    }
}

} // namespace
} // namespace tavi
