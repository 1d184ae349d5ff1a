#pragma once

// The real mixer on a device that writes what it hears to a file, and what a sound alone would
// sound like, to compare with.

#include "harness/temporary_folder.h"
#include "platform/embedded.h"
#include "platform/sound/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <vector>

namespace tavi {

using namespace std::chrono_literals;
using Samples = std::vector<Sint16>;

inline constexpr long second = SoundStream::sampleRate;

/// The file as the mixer decodes a short sound: whole, at the device's rate, left and right.
inline Handle<Mix_Chunk, Mix_FreeChunk> decodedWhole(const std::string& file) {
    return Handle<Mix_Chunk, Mix_FreeChunk>(Mix_LoadWAV_RW(openBytes(embeddedFile(file)), 1));
}

/// What the device hears of a sound decoded whole, played alone from a frame on, that many times.
inline Samples heardAlone(const std::string& file, long skipped, int plays, int volume) {
    const auto whole = decodedWhole(file);
    const auto bytes = static_cast<Uint32>(whole->alen - skipped * SoundStream::frameBytes);
    Samples heard(std::size_t{bytes} / 2 * static_cast<std::size_t>(plays));
    for (std::size_t play = 0; play < static_cast<std::size_t>(plays); ++play)
        SDL_MixAudioFormat(reinterpret_cast<Uint8*>(heard.data() + bytes / 2 * play),
                           whole->abuf + skipped * SoundStream::frameBytes, AUDIO_S16SYS, bytes,
                           volume);
    return heard;
}

inline std::size_t firstSound(std::span<const Sint16> samples, std::size_t from = 0) {
    const auto found = std::ranges::find_if(samples.subspan(from), [](Sint16 s) { return s != 0; });
    return static_cast<std::size_t>(found - samples.begin());
}

/// The real mixer, on a device that writes what it hears to a file some twenty times as fast. Its
/// clock stands still unless a test moves it.
struct Heard : testing::Test {
    Heard() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        mixer.emplace([this] { return now; });
    }
    ~Heard() override { SDL_Quit(); }

    void waitWhile(const auto& holds) {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (holds() && std::chrono::steady_clock::now() < deadline)
            SDL_Delay(1);
    }
    void waitForSeconds(std::uintmax_t seconds) {
        const auto start = file_size(file);
        waitWhile([&] { return file_size(file) - start < seconds * second * 4; });
    }
    Samples listen() {
        waitWhile([] { return Mix_Playing(-1) > 0; });
        mixer.reset();
        Samples samples(file_size(file) / 2);
        std::ifstream(file, std::ios::binary)
            .read(reinterpret_cast<char*>(samples.data()),
                  static_cast<std::streamsize>(samples.size() * 2));
        return samples;
    }

    TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "heard";
    Mixer::Time now = std::chrono::steady_clock::now();
    std::optional<Mixer> mixer;
};

} // namespace tavi
