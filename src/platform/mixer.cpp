#include "platform/mixer.h"

#include "platform/embedded.h"

#include <algorithm>
#include <cmath>

namespace tavi {
namespace {

constexpr int sampleRate = 44100;
constexpr int bytesPerSample = 4; // 16 bits, left and right
constexpr int bufferSamples = 1024;

} // namespace

Mixer::Mixer()
    : open_(Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, bufferSamples, nullptr, 0) == 0) {
    if (open_)
        Mix_AllocateChannels(voiceCount);
}

Mixer::~Mixer() {
    stopAll();
    voices_ = {};
    decoded_.clear();
    if (open_)
        Mix_CloseAudio();
    Mix_Quit();
}

void Mixer::play(Loudspeaker::PlayId id, const std::string& file, const PlayOptions& options) {
    if (!open_)
        return;
    Chunk& whole = decoded_[file];
    if (!whole)
        whole.reset(Mix_LoadWAV_RW(openBytes(embeddedFile(file)), SDL_TRUE));
    const auto skipped =
        static_cast<Uint32>(options.offset.count() * sampleRate / 1000 * bytesPerSample);
    const int channel = Mix_GroupAvailable(-1);
    if (!whole || skipped >= whole->alen || channel < 0)
        return;

    Voice& voice = voices_.at(static_cast<std::size_t>(channel));
    voice = {id, Chunk(Mix_QuickLoad_RAW(whole->abuf + skipped, whole->alen - skipped))};
    Mix_Volume(channel, static_cast<int>(std::lround(options.volume * MIX_MAX_VOLUME)));
    Mix_PlayChannel(channel, voice.tail.get(), std::max(options.loops - 1, 0));
}

void Mixer::stop(Loudspeaker::PlayId id) {
    if (const auto voice = std::ranges::find(voices_, id, &Voice::id); voice != voices_.end())
        Mix_HaltChannel(static_cast<int>(voice - voices_.begin()));
}

void Mixer::stopAll() {
    if (open_)
        Mix_HaltChannel(-1);
}

} // namespace tavi
