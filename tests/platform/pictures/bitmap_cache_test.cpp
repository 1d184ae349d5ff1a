#include "platform/pictures/bitmap_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <new>
#include <thread>

namespace tavi {
namespace {

using namespace std::chrono_literals;

TEST(BitmapCache, TellsTheFramesThreadWhenMemoryCouldNotBeReadied) {
    // Room for more pixels than any address space holds, and all of it to be readied.
    constexpr std::size_t endless = std::size_t{1} << 60;
    BitmapCache cache(endless, endless);
    // The readying fails on another thread, and a later one hears of it.
    bool told = false;
    for (const auto until = std::chrono::steady_clock::now() + 30s;
         !told && std::chrono::steady_clock::now() < until; std::this_thread::sleep_for(1ms)) {
        try {
            cache.readyMemory();
        } catch (const std::bad_alloc&) {
            told = true;
        }
    }
    EXPECT_TRUE(told);
}

} // namespace
} // namespace tavi
