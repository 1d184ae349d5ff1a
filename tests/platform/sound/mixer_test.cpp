/*
 * Plays sounds through a real Mixer on SDL's dummy and disk drivers, then checks which channels
 * are busy or which samples came out. Every test hands its requests to play and calls keepUp
 * before it counts or listens. The last one also moves the mixer's clock, to open the device late.
 */
#include "harness/heard.h"

namespace tavi {
namespace {

struct Mixing : testing::Test {
    ~Mixing() override { SDL_Quit(); }

    static int playing() { return Mix_Playing(-1); }
};

TEST_F(Mixing, StoppingAPlayThatHasEndedSparesTheNextInItsSlot) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Mixer mixer;
    const PlayOptions endless{.loops = 999};
    mixer.play(1, "timer.mp3", endless);
    mixer.keepUp();
    mixer.stop(1);
    EXPECT_EQ(playing(), 0);

    mixer.play(2, "timer.mp3", endless);
    mixer.keepUp();
    mixer.play(3, "timer.mp3", endless);
    mixer.keepUp();
    mixer.play(4, "bip.mp3", {.offset = 1h});
    mixer.keepUp();
    // Play 1 is long over, and its channel may now belong to play 2 or 3, so stopping it again
    // must leave both sounding. Play 4, asked for from an hour in, adds nothing.
    mixer.stop(1);
    EXPECT_EQ(playing(), 2);

    mixer.stopAll();
    EXPECT_EQ(playing(), 0);
}

TEST_F(Mixing, AChannelIsFreeAgainOnceItsPlayIsStopped) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Mixer mixer;
    for (Loudspeaker::PlayId id = 1; id <= 100; ++id) {
        mixer.play(id, id % 2 ? "timer.mp3" : "menu.mp3", {.loops = 999});
        mixer.keepUp();
        mixer.stop(id);
    }
    mixer.play(101, "menu.mp3", {.loops = 999});
    mixer.keepUp();
    EXPECT_EQ(playing(), 1);
}

TEST_F(Heard, ALoopingShortSoundKeepsItsChannelBetweenRounds) {
    mixer->play(1, "timer.mp3", {.loops = 999});
    mixer->keepUp();
    // Over twenty rounds, short sounds take every other channel as soon as it is free.
    const auto start = file_size(file);
    for (Loudspeaker::PlayId id = 2; file_size(file) - start < 20 * second * 4; ++id) {
        mixer->play(id, "click.mp3", {});
        mixer->keepUp();
    }
    waitWhile([] { return Mix_Playing(-1) > 1; });
    EXPECT_EQ(Mix_Playing(-1), 1);
    // Only id 1 is stopped, so a count of zero proves that the channel left was the loop's, not a
    // click's.
    mixer->stop(1);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(Heard, ADeviceThatOpensLateSoundsOnlyWhatShouldSoundByNow) {
    // Lateness uses up the sound's own time. endWina.mp3 lasts 10.4 s, so a play from 1.5 s takes
    // 8.9 s: 11 s late, the first of three is over and the second is 2.1 s in, at 3.6 s, which
    // leaves two to hear.
    const struct {
        const char* file;
        PlayOptions options;
        std::chrono::milliseconds late;
        long from = 0; ///< In the first play heard.
        int plays = 0; ///< Heard; none for a play that stays silent.
    } cases[] = {
        {"bip.mp3", {}, 100ms, 0, 1},
        {"bip.mp3", {}, 400ms},
        {"timer.mp3", {.loops = 999}, 1500ms},
        {"history.mp3", {}, 3s, 3 * second, 1},
        {"history.mp3", {.offset = 34s}, 1s},
        {"endWina.mp3", {.offset = 1500ms, .loops = 3}, 11s, 3 * second + 3 * second / 5, 2},
        {"endWina.mp3", {.loops = 2}, 1s + 2 * 10400ms},
    };
    for (const auto& each : cases) {
        mixer.reset();
        // This driver's name opens no device, so the plays below are asked of a closed mixer.
        // Moving the clock on by checkEvery lets keepUp try again.
        setenv("SDL_AUDIODRIVER", "none", 1);
        mixer.emplace([this] { return now; });
        ASSERT_FALSE(mixer->isOpen());
        const Mixer::Time opened = now + Mixer::checkEvery;
        mixer->play(1, each.file, each.options, opened - each.late);
        // Neither a piece stopped before the device came, nor an effect that came too early.
        mixer->play(2, "menu.mp3", {}, opened - 5s);
        mixer->play(3, "click.mp3", {}, opened - 2s);
        mixer->stop(2);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        now = opened;
        mixer->keepUp();
        ASSERT_TRUE(mixer->isOpen());

        const long skipped = each.options.offset.count() * second / 1000;
        Samples expected =
            heardAlone(each.file, each.from, std::min(each.plays, 1), MIX_MAX_VOLUME);
        const Samples rest =
            heardAlone(each.file, skipped, std::max(each.plays - 1, 0), MIX_MAX_VOLUME);
        expected.insert(expected.end(), rest.begin(), rest.end());
        const Samples heard = listen();
        // The sound may itself begin with zeros, hence the difference. For a play that stays
        // silent, expected is empty, and start is the end of the recording only if nothing at all
        // was heard.
        const std::size_t start = firstSound(heard) - firstSound(expected);
        ASSERT_LE(start + expected.size(), heard.size()) << each.file << " late " << each.late;
        EXPECT_TRUE(std::ranges::equal(expected, std::span(heard).subspan(start, expected.size())))
            << each.file << " late " << each.late;
        EXPECT_EQ(firstSound(heard, start + expected.size()), heard.size())
            << each.file << " late " << each.late << " sounds longer";
    }
}

} // namespace
} // namespace tavi
