/*
 * Runs numbered parts on Workers with no, one or several helpers, and checks right after each run
 * that every part ran exactly once.
 */
#include "platform/workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace tavi {
namespace {

TEST(Workers, RunEveryPartOnceAndReturnOnlyWhenAllAreDone) {
    for (const unsigned helpers : {0U, 1U, 5U}) {
        Workers workers(helpers);
        for (const int parts : {0, 1, 2, 7, 64}) {
            for (int round = 0; round < 200; ++round) {
                // There are 64 counters whatever the number of parts: with 7 parts, counters 7 to
                // 63 must stay zero.
                const auto runs = std::make_unique<std::atomic<int>[]>(64);
                workers.run(parts, [&](int part) { ++runs[part]; });
                for (int part = 0; part < 64; ++part)
                    ASSERT_EQ(runs[part], part < parts ? 1 : 0)
                        << helpers << " helpers, part " << part << " of " << parts;
            }
        }
    }
}

} // namespace
} // namespace tavi
