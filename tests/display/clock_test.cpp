/*
 * Checks how a Schedule runs work on a clock of 60 frames a second, and how a Pacer turns real
 * time into those frames. The Schedule tests move a rig's clock and record the frame in which each
 * callback ran. The Pace tests pass invented times to the pacer, so nothing depends on the speed
 * of the machine.
 */
#include "display/pacer.h"
#include "harness/matchers.h"

namespace tavi {
namespace {

TEST(Schedule, RunsItsWorkOnTimeAndNeverAfterItIsGone) {
    Rig rig;
    Strings events;
    const auto note = [&](std::string what) {
        // The text is copied because the parameter is gone by the time the callback runs; the
        // event list and the rig outlive it and are held by reference.
        return [&, what] { events.push_back(what + std::to_string(rig.clock.now().count())); };
    };
    {
        Schedule schedule(rig.clock);
        schedule.repeat(500ms, 2, note("tick"), note("complete"));
        // 50 ms is three frames, and work asked for in frame 3 first runs in frame 4. Returning
        // false ends it after that one step.
        schedule.after(50ms, [&] { schedule.eachFrame([&] { return note("step")(), false; }); });
        schedule.after(100ms, note("cancelled")).cancel();
        // Due at five seconds, but its schedule is destroyed at two, and the later wait passes
        // that moment.
        schedule.after(5s, note("orphan"));
        rig.wait(2s);
    }
    rig.wait(10s);
    EXPECT_THAT(events, ElementsAre("step4", "tick30", "tick60", "complete60"));
    EXPECT_FALSE(rig.clock.untilNextWork());
}

TEST(Schedule, RunsWhatWaitsForAWakeInTheFrameAfterEachWakeAndKeepsNoFrameComingMeanwhile) {
    Rig rig;
    Schedule schedule(rig.clock);
    std::vector<std::int64_t> steps;
    schedule.whenWoken([&] {
        steps.push_back(rig.clock.now().count());
        return steps.size() < 2;
    });
    EXPECT_FALSE(rig.clock.untilNextWork());
    EXPECT_FALSE(schedule.pending()) << "a wake may never come, and keeps nothing alive";
    rig.wait(1s);
    for (const int frames : {3, 1}) {
        rig.clock.wake();
        // Two wakes before a frame count as one. After the 60 frames waited, the step runs at 61
        // and not at 62 or 63; the next wake gives 64.
        rig.clock.wake();
        EXPECT_EQ(rig.clock.untilNextWork(), Frames{1});
        rig.frames(Frames{frames});
    }
    EXPECT_THAT(steps, ElementsAre(61, 64)) << "once for each frame that follows a wake";
    rig.clock.wake();
    EXPECT_FALSE(rig.clock.untilNextWork()) << "it said no more";
}

struct Pace : testing::Test {
    Clock clock;
    Schedule schedule{clock};
    Pacer::Time start{1h};
    Pacer pacer{clock, start};
};

TEST_F(Pace, MakesSixtyFramesASecondOnAnyMonitor) {
    schedule.eachFrame([] { return true; });
    // Multiplying before dividing makes the last of the 144 refreshes fall exactly on one second.
    for (int refresh = 1; refresh <= 144; ++refresh)
        pacer.catchUp(start + std::chrono::nanoseconds(1s) * refresh / 144);
    EXPECT_EQ(clock.now().count(), 60);
    // A frame lasts 16.67 ms, which shows here as 17 whole milliseconds.
    EXPECT_EQ(pacer.timeToSleep(start + 1s), 17ms);
}

TEST_F(Pace, SleepsThroughADelayButDropsMostOfAStall) {
    // With no work scheduled there is no time to wake at, so the result is empty.
    EXPECT_FALSE(pacer.timeToSleep(start));

    schedule.after(2s, [&] { schedule.eachFrame([] { return true; }); });
    EXPECT_EQ(pacer.timeToSleep(start), 2s);
    pacer.catchUp(start + 2s);
    EXPECT_EQ(clock.now().count(), 120);

    pacer.catchUp(start + 60s);
    // The gap of 58 seconds is worth 3480 frames, of which 16 are run.
    EXPECT_EQ(clock.now().count(), 120 + 1 + 15);
    EXPECT_EQ(pacer.timeToSleep(start + 60s), 17ms);
}

} // namespace
} // namespace tavi
