/*
 * Compares what SoundStream and Mixer produce, sample for sample, with the same file decoded whole
 * by SDL_mixer. The stream test pulls pieces out with fill while a dummy device is open; the Heard
 * tests let the mixer play to a disk file, which listen reads back after closing the device.
 * heardAlone builds the samples to expect, and firstSound lines them up with the recording.
 */
#include "harness/temporary_folder.h"
#include "platform/embedded.h"
#include "platform/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <vector>

namespace tavi {
namespace {

using namespace std::chrono_literals;
using Samples = std::vector<Sint16>;

constexpr long second = SoundStream::sampleRate;

/// The file as the mixer decodes a short sound: whole, at the device's rate, left and right.
Handle<Mix_Chunk, Mix_FreeChunk> decodedWhole(const std::string& file) {
    // The 1 has SDL_mixer close the byte source itself, and the handle frees the chunk. The
    // conversion follows the open device, so a Mixer must exist before this is called.
    return Handle<Mix_Chunk, Mix_FreeChunk>(Mix_LoadWAV_RW(openBytes(embeddedFile(file)), 1));
}

/// What the device hears of a sound decoded whole, played alone from a frame on, that many times.
Samples heardAlone(const std::string& file, long skipped, int plays, int volume) {
    // Mixes the tail of the sound into a zeroed buffer once for each play, end to end, with SDL
    // doing the scaling so that its rounding is the one expected. With 400 bytes, 25 frames
    // skipped and 3 plays, each play is 300 bytes or 150 samples, 450 in all. No plays give an
    // empty result; skipped must not exceed the sound's length.
    const auto whole = decodedWhole(file);
    const auto bytes = static_cast<Uint32>(whole->alen - skipped * SoundStream::frameBytes);
    Samples heard(std::size_t{bytes} / 2 * static_cast<std::size_t>(plays));
    for (std::size_t play = 0; play < static_cast<std::size_t>(plays); ++play)
        SDL_MixAudioFormat(reinterpret_cast<Uint8*>(heard.data() + bytes / 2 * play),
                           whole->abuf + skipped * SoundStream::frameBytes, AUDIO_S16SYS, bytes,
                           volume);
    return heard;
}

// The index counts from the start of samples, not from `from`, and is samples.size() when only
// zeros follow: {0, 0, 5, 0} gives 2, and from 3 on it gives 4.
std::size_t firstSound(std::span<const Sint16> samples, std::size_t from = 0) {
    const auto found = std::ranges::find_if(samples.subspan(from), [](Sint16 s) { return s != 0; });
    return static_cast<std::size_t>(found - samples.begin());
}

// The test's own mixer is gone before SDL quits here. Quitting lets the next test choose another
// driver, as SDL reads the variable when audio starts.
struct SoundStreaming : testing::Test {
    ~SoundStreaming() override { SDL_Quit(); }
};

TEST_F(SoundStreaming, SoundsExactlyAsTheSoundDecodedWholeFromAnyFrameForEveryPlay) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const Mixer device;
    const struct {
        const char* file; ///< Mono, then stereo.
        long skipped;
        int plays;
    } cases[] = {{"ambiance.mp3", 0, 2},
                 {"ambiance.mp3", 2 * second + 7, 1},
                 {"menu.mp3", 0, 1},
                 {"menu.mp3", 30 * second, 3}};
    for (const auto& each : cases) {
        const auto whole = decodedWhole(each.file);
        EXPECT_EQ(SoundStream::length(embeddedFile(each.file)) * 4, long{whole->alen}) << each.file;

        const auto stream = SoundStream::open(embeddedFile(each.file), each.skipped, each.plays);
        ASSERT_TRUE(stream);
        const Samples expected = heardAlone(each.file, each.skipped, each.plays, MIX_MAX_VOLUME);
        constexpr std::size_t piece = 2000; // samples, as a device asks for them
        Samples streamed((expected.size() / piece + 2) * piece, 1);
        for (std::size_t at = 0; at < streamed.size(); at += piece)
            stream->fill({reinterpret_cast<Uint8*>(streamed.data() + at), piece * 2});
        // The index of the first sample that differs, which is expected.size() when none does; a
        // failure thus tells where the stream went wrong.
        const auto unlike = std::ranges::mismatch(expected, streamed).in1 - expected.begin();
        EXPECT_EQ(static_cast<std::size_t>(unlike), expected.size())
            << each.file << " from frame " << each.skipped;
        EXPECT_EQ(firstSound(streamed, expected.size()), streamed.size()) << "then silence";
    }
}

/// The real mixer, on a device that writes what it hears to a file some twenty times as fast.
struct Heard : testing::Test {
    // The variables must be set before the mixer opens the device, so it is made here and not
    // where it is declared.
    Heard() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        mixer.emplace();
    }
    ~Heard() override { SDL_Quit(); }

    // Gives up after a minute without failing, so that a hung device shows in the checks that
    // follow instead of blocking the run.
    void waitWhile(const auto& holds) {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (holds() && std::chrono::steady_clock::now() < deadline)
            SDL_Delay(1);
    }
    // Seconds of sound written to the file, at four bytes a frame, not seconds on the clock.
    void waitForSeconds(std::uintmax_t seconds) {
        const auto start = file_size(file);
        waitWhile([&] { return file_size(file) - start < seconds * second * 4; });
    }
    // Closing the mixer comes before the file is measured and read, so that the device writes
    // nothing more to it. No test can play anything afterwards.
    Samples listen() {
        waitWhile([] { return Mix_Playing(-1) > 0; });
        mixer.reset();
        Samples samples(file_size(file) / 2);
        std::ifstream(file, std::ios::binary)
            .read(reinterpret_cast<char*>(samples.data()),
                  static_cast<std::streamsize>(samples.size() * 2));
        return samples;
    }

    // The order matters: file is built from folder, and the mixer, declared last, is destroyed
    // before the folder it writes into.
    TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "heard";
    std::optional<Mixer> mixer;
};

TEST_F(Heard, APieceSoundsFromItsOffsetAtItsVolumeForItsPlays) {
    mixer->play(1, "endWina.mp3", {.offset = 1500ms, .loops = 2, .volume = 0.5});
    const Samples expected = heardAlone("endWina.mp3", 3 * second / 2, 2, 64);
    const Samples heard = listen();

    const std::size_t start = firstSound(heard) - firstSound(expected);
    ASSERT_LE(start + expected.size(), heard.size());
    EXPECT_TRUE(std::ranges::equal(expected, std::span(heard).subspan(start, expected.size())));
    EXPECT_EQ(firstSound(heard, start + expected.size()), heard.size()) << "a third play";
}

TEST_F(Heard, TwoPiecesSoundTogetherAndOneStopsByItsId) {
    mixer->play(1, "history.mp3", {.volume = 0.4});
    waitForSeconds(2);
    mixer->play(2, "endWina.mp3", {.volume = 0.4});
    waitWhile([] { return Mix_Playing(-1) > 1; });
    mixer->stop(1);
    const Samples longer = heardAlone("history.mp3", 0, 1, 51);
    const Samples shorter = heardAlone("endWina.mp3", 0, 1, 51);
    const Samples heard = listen();

    // Where each starts, found by taking away what is known to sound already.
    const std::size_t longerStart = firstSound(heard) - firstSound(longer);
    Samples rest = heard;
    for (std::size_t at = longerStart; at < rest.size() && at - longerStart < longer.size(); ++at)
        rest[at] = static_cast<Sint16>(rest[at] - longer[at - longerStart]);
    const std::size_t shorterStart = firstSound(rest) - firstSound(shorter);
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
