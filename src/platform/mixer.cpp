#include "platform/mixer.h"

#include "platform/embedded.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace tavi {
namespace {

constexpr int sampleRate = SoundStream::sampleRate;
constexpr int frameBytes = SoundStream::frameBytes;
constexpr int bufferFrames = 1024;

/// The effects last under three seconds and are played often, the music ten seconds and more.
constexpr long longestWhole = 5L * sampleRate;

/// What the channel of a stream plays, for the stream to replace.
std::array<Uint8, std::size_t{bufferFrames} * frameBytes> silence{};
constexpr auto silenceBytes = static_cast<long long>(silence.size());

} // namespace

std::array<std::atomic<bool>, Mixer::voiceCount> Mixer::sounding_;

Mixer::Mixer()
    : open_(Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, bufferFrames, nullptr, 0) == 0) {
    for (std::atomic<bool>& sounding : sounding_)
        sounding = false;
    if (open_) {
        Mix_AllocateChannels(static_cast<int>(voiceCount));
        Mix_ChannelFinished(&over);
    }
}

Mixer::~Mixer() {
    stopAll();
    known_.clear();
    if (open_)
        Mix_CloseAudio();
    Mix_Quit();
}

void Mixer::play(Loudspeaker::PlayId id, const std::string& file, const PlayOptions& options) {
    if (!open_)
        return;
    releaseEnded();
    const Known& sound = known(file);
    const long skipped = options.offset.count() * sampleRate / 1000;
    const long left = (sound.whole ? sound.whole->alen / frameBytes : sound.length) - skipped;
    const int plays = std::max(options.loops, 1);
    const auto free =
        std::ranges::find_if(sounding_, [](const auto& sounding) { return !sounding; });
    if (left <= 0 || free == sounding_.end())
        return;

    const auto channel = static_cast<std::size_t>(free - sounding_.begin());
    release(channel);
    Voice& voice = voices_.at(channel);
    voice.id = id;
    if (sound.whole) {
        voice.tail.reset(Mix_QuickLoad_RAW(sound.whole->abuf + skipped * frameBytes,
                                           static_cast<Uint32>(left * frameBytes)));
        start(channel, options.volume, plays - 1);
    } else if ((voice.stream = SoundStream::open(embeddedFile(file), skipped, plays))) {
        voice.tail.reset(Mix_QuickLoad_RAW(silence.data(), silence.size()));
        Mix_RegisterEffect(static_cast<int>(channel), &SoundStream::effect, nullptr,
                           voice.stream.get());
        // The silence lasts as long as all plays, rounded up to a whole number of its lengths.
        const long long bytes = static_cast<long long>(left) * frameBytes * plays;
        start(channel, options.volume, (bytes - 1) / silenceBytes);
    }
}

void Mixer::stop(Loudspeaker::PlayId id) {
    if (const auto voice = std::ranges::find(voices_, id, &Voice::id); voice != voices_.end())
        release(static_cast<std::size_t>(voice - voices_.begin()));
}

void Mixer::stopAll() {
    if (!open_)
        return;
    Mix_HaltChannel(-1);
    voices_ = {};
}

const Mixer::Known& Mixer::known(const std::string& file) {
    const auto [place, added] = known_.try_emplace(file);
    Known& sound = place->second;
    if (added) {
        const std::span bytes = embeddedFile(file);
        sound.length = SoundStream::length(bytes);
        if (sound.length <= longestWhole)
            sound = {Chunk(Mix_LoadWAV_RW(openBytes(bytes), SDL_TRUE))};
    }
    return sound;
}

void SDLCALL Mixer::over(int channel) {
    sounding_.at(static_cast<std::size_t>(channel)) = false;
}

void Mixer::start(std::size_t channel, double volume, long long repeats) {
    Mix_Volume(static_cast<int>(channel), static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    const auto rounds = static_cast<int>(std::min<long long>(repeats, INT_MAX));
    sounding_.at(channel) = true;
    if (Mix_PlayChannel(static_cast<int>(channel), voices_.at(channel).tail.get(), rounds) < 0)
        sounding_.at(channel) = false;
}

/// Once its channel is halted, the device no longer reads what a voice holds.
void Mixer::release(std::size_t channel) {
    Mix_HaltChannel(static_cast<int>(channel));
    voices_.at(channel) = {};
}

/// A stream holds a decoder, which is let go of as soon as its play is over.
void Mixer::releaseEnded() {
    for (std::size_t channel = 0; channel < voiceCount; ++channel)
        if (voices_.at(channel).stream && !sounding_.at(channel))
            release(channel);
}

} // namespace tavi
