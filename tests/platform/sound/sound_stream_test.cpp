/*
 * Checks what SoundStream and Mixer give, in length and sample for sample, against the same files
 * decoded whole. The SoundStreaming tests ask the stream directly, with a Mixer on the dummy
 * driver beside it; the Heard tests play through the mixer and examine the recording that listen
 * returns. In both, heardAlone supplies the samples to expect.
 */
#include "harness/heard.h"

namespace tavi {
namespace {

struct SoundStreaming : testing::Test {
    ~SoundStreaming() override { SDL_Quit(); }
};

TEST_F(SoundStreaming, TellsTheLengthOfEverySoundAsItDecodes) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Never used by name, but decoding a sound whole converts it to the open device's format, so a
    // device must be open.
    const Mixer device;
    for (const char* file :
         {"ambiance.mp3", "avancement2.mp3", "bip.mp3",       "chiens.mp3", "click.mp3",
          "cochons.mp3",  "command.mp3",     "elephants.mp3", "endWin.mp3", "endWina.mp3",
          "foudre.mp3",   "history.mp3",     "loose.mp3",     "menu.mp3",   "mouton.mp3",
          "orage.mp3",    "pingouin5.mp3",   "roue.mp3",      "singe.mp3",  "taviapparait.mp3",
          "timer.mp3",    "tv.mp3",          "win.mp3"})
        EXPECT_EQ(SoundStream::length(embeddedFile(file)) * SoundStream::frameBytes,
                  long{decodedWhole(file)->alen})
            << file;
}

TEST_F(SoundStreaming, SoundsExactlyAsTheSoundDecodedWholeFromAnyFrameForEveryPlay) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const Mixer device;
    const struct {
        const char* file; ///< Mono, then stereo.
        long skipped;
        int plays;
        long ahead = 0; ///< Further into the first play only.
    } cases[] = {{"ambiance.mp3", 0, 2},
                 {"ambiance.mp3", 2 * second + 7, 1},
                 {"ambiance.mp3", 0, 2, 60 * second},
                 {"menu.mp3", 0, 1},
                 {"menu.mp3", 30 * second, 3},
                 {"menu.mp3", 30 * second, 2, 5 * second + 3}};
    for (const auto& each : cases) {
        const auto whole = decodedWhole(each.file);
        EXPECT_EQ(SoundStream::length(embeddedFile(each.file)) * 4, long{whole->alen}) << each.file;

        const auto stream =
            SoundStream::open(embeddedFile(each.file), each.skipped, each.plays, each.ahead);
        ASSERT_TRUE(stream);
        // Only the first play starts further in. In the last case it runs from frame 35 * second +
        // 3, and the second play goes back to 30 * second.
        Samples expected = heardAlone(each.file, each.skipped + each.ahead, 1, MIX_MAX_VOLUME);
        const Samples rest = heardAlone(each.file, each.skipped, each.plays - 1, MIX_MAX_VOLUME);
        expected.insert(expected.end(), rest.begin(), rest.end());
        constexpr std::size_t piece = 2000; // samples, as a device asks for them
        // The two extra pieces make at least the last fill start past the end: 5000 expected
        // samples give 8000. The ones show up any sample that fill leaves untouched, since silence
        // has to be written as zeros.
        Samples streamed((expected.size() / piece + 2) * piece, 1);
        for (std::size_t at = 0; at < streamed.size(); at += piece)
            stream->fill({reinterpret_cast<Uint8*>(streamed.data() + at), piece * 2});
        const auto unlike = std::ranges::mismatch(expected, streamed).in1 - expected.begin();
        EXPECT_EQ(static_cast<std::size_t>(unlike), expected.size())
            << each.file << " from frame " << each.skipped;
        EXPECT_EQ(firstSound(streamed, expected.size()), streamed.size()) << "then silence";
    }
}

TEST_F(Heard, APieceSoundsFromItsOffsetAtItsVolumeForItsPlays) {
    mixer->play(1, "endWina.mp3", {.offset = 1500ms, .loops = 2, .volume = 0.5});
    mixer->keepUp();
    // Half of SDL's full volume of 128 is 64, and 1500 ms is one and a half seconds of frames. A
    // loops of 2 means two plays in all.
    const Samples expected = heardAlone("endWina.mp3", 3 * second / 2, 2, 64);
    const Samples heard = listen();

    const std::size_t start = firstSound(heard) - firstSound(expected);
    ASSERT_LE(start + expected.size(), heard.size());
    EXPECT_TRUE(std::ranges::equal(expected, std::span(heard).subspan(start, expected.size())));
    EXPECT_EQ(firstSound(heard, start + expected.size()), heard.size()) << "a third play";
}

TEST_F(Heard, TwoPiecesSoundTogetherAndOneStopsByItsId) {
    mixer->play(1, "history.mp3", {.volume = 0.4});
    mixer->keepUp();
    waitForSeconds(2);
    mixer->play(2, "endWina.mp3", {.volume = 0.4});
    mixer->keepUp();
    waitWhile([] { return Mix_Playing(-1) > 1; });
    mixer->stop(1);
    // 0.4 of 128 is 51.2, cut to 51. Two sounds at 51/128 add up to under four fifths of full
    // scale, so their sum never clips and can be checked exactly.
    const Samples longer = heardAlone("history.mp3", 0, 1, 51);
    const Samples shorter = heardAlone("endWina.mp3", 0, 1, 51);
    const Samples heard = listen();

    // Where each starts, found by taking away what is known to sound already.
    const std::size_t longerStart = firstSound(heard) - firstSound(longer);
    Samples rest = heard;
    for (std::size_t at = longerStart; at < rest.size() && at - longerStart < longer.size(); ++at)
        rest[at] = static_cast<Sint16>(rest[at] - longer[at - longerStart]);
    // The longer sound had two seconds alone, so the first sample that its removal leaves over
    // belongs to the shorter.
    const std::size_t shorterStart = firstSound(rest) - firstSound(shorter);
    // Read backwards, the first sound gives the number of zeros at the end: of 10 samples with 3
    // such zeros, silent is 7, one past the last sound.
    const std::size_t silent = heard.size() - firstSound(Samples(heard.rbegin(), heard.rend()));
    ASSERT_LT(shorterStart + shorter.size(), silent) << "the shorter ended first";
    ASSERT_LT(firstSound(longer, silent - longerStart), longer.size()) << "it was not stopped";

    for (std::size_t at = 0; at < silent; ++at) {
        const auto of = [at](const Samples& sound, std::size_t start) {
            return at >= start && at - start < sound.size() ? int{sound[at - start]} : 0;
        };
        ASSERT_EQ(heard[at], of(longer, longerStart) + of(shorter, shorterStart)) << "at " << at;
    }
}

} // namespace
} // namespace tavi
