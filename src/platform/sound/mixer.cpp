#include "platform/sound/mixer.h"

#include "platform/device.h"
#include "platform/embedded.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace tavi {
namespace {

using namespace std::chrono_literals;

constexpr int sampleRate = SoundStream::sampleRate;
constexpr int frameBytes = SoundStream::frameBytes;
constexpr int bufferFrames = 1024;

/// The effects last under three seconds and are played often, the music ten seconds and more.
constexpr long longestWhole = 5L * sampleRate;

/// As late as a sound may start and still belong to what asked for it, such as a tap.
constexpr auto onTime = 250ms;

/// What the channel of a stream plays, for the stream to replace.
std::array<Uint8, std::size_t{bufferFrames} * frameBytes> silence{};
constexpr auto silenceBytes = static_cast<long long>(silence.size());

long long framesIn(std::chrono::duration<double> time) {
    return std::llround(time.count() * sampleRate);
}

/// SDL_mixer keeps the number of the device it opened to itself. It is the one output that plays:
/// the game opens no other, and the numbers of devices opened by name start at 2.
SDL_AudioDeviceID openedDevice() {
    constexpr SDL_AudioDeviceID first = 2;
    constexpr SDL_AudioDeviceID most = 16;
    for (SDL_AudioDeviceID id = first; id < first + most; ++id)
        if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING)
            return id;
    return 0;
}

} // namespace

std::array<std::atomic<bool>, Mixer::voiceCount> Mixer::sounding_;

Mixer::Mixer(std::function<Time()> now) : now_(std::move(now)) {
    connect();
    nextTry_ = now_() + checkEvery;
}

Mixer::~Mixer() {
    disconnect();
    known_.clear();
    Mix_Quit();
}

void Mixer::play(Loudspeaker::PlayId id, const std::string& file, const PlayOptions& options,
                 Time asked) {
    plays_.push_back({.id = id, .file = file, .options = options, .begun = asked});
}

void Mixer::stop(Loudspeaker::PlayId id) {
    if (const auto voice = std::ranges::find(voices_, id, &Voice::id); voice != voices_.end())
        release(static_cast<std::size_t>(voice - voices_.begin()));
    std::erase_if(plays_, [id](const Play& play) { return play.id == id; });
}

void Mixer::stopAll() {
    for (std::size_t channel = 0; channel < voiceCount; ++channel)
        release(channel);
    plays_.clear();
}

void Mixer::keepUp() {
    if (lost()) {
        disconnect();
        tell(Sound::missing, "its device has gone");
    }
    if (!open_ && now_() >= nextTry_) {
        connect();
        nextTry_ = now_() + checkEvery;
    }
    releaseEnded();
    const Time now = now_();
    std::erase_if(plays_, [&](Play& play) { return !play.sounding && !begin(play, now); });
}

/// A sound server that went away takes with it the connection that SDL's sound made when it
/// started, so each try starts SDL's sound anew.
void Mixer::connect() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return tell(Sound::missing, SDL_GetError());
    for (std::atomic<bool>& sounding : sounding_)
        sounding = false;
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, bufferFrames, nullptr, 0) == 0) {
        open_ = true;
        device_ = openedDevice();
        Mix_AllocateChannels(static_cast<int>(voiceCount));
        Mix_ChannelFinished(&over);
        if (device_ != 0)
            return tell(Sound::heard);
        disconnect();
        return tell(Sound::missing, "its device does not play");
    }
    tell(Sound::missing, SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

/// Once for each change, not at each try, which comes every few seconds for as long as the game
/// runs. A game that starts with sound says nothing of it.
void Mixer::tell(Sound sound, const std::string& why) {
    if (sound == sound_)
        return;
    if (sound == Sound::missing)
        writeDebugLine("tavizupo: there is no sound: " + why);
    else if (sound_ == Sound::missing)
        writeDebugLine("tavizupo: the sound is back");
    sound_ = sound;
}

void Mixer::disconnect() {
    if (!open_)
        return;
    // Halts every channel and drops every effect, after which the device reads no voice.
    Mix_CloseAudio();
    voices_ = {};
    for (Play& play : plays_)
        play.sounding = false;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
    device_ = 0;
}

/// The device goes on taking sound from a lost device's channels, and hears nothing of it.
bool Mixer::lost() const {
    return open_ && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED;
}

Mixer::Known& Mixer::known(const std::string& file) {
    const auto [place, added] = known_.try_emplace(file);
    Known& sound = place->second;
    const std::span bytes = embeddedFile(file);
    if (added)
        sound.length = SoundStream::length(bytes);
    if (open_ && !sound.whole && sound.length <= longestWhole) {
        sound.whole.reset(Mix_LoadWAV_RW(openBytes(bytes), SDL_TRUE));
        // Its voice plays from these samples, so their count is the one that cannot be wrong.
        if (sound.whole)
            sound.length = static_cast<long>(sound.whole->alen / frameBytes);
    }
    return sound;
}

/// Whether the play is still to be heard: sounding, or waiting for a device.
bool Mixer::begin(Play& play, Time now) {
    const Known& sound = known(play.file);
    const long round = sound.length - play.options.offset.count() * sampleRate / 1000;
    const int plays = std::max(play.options.loops, 1);
    const long long late = framesIn(now - play.begun);
    if (round <= 0 || late >= round * plays)
        return false;
    if (!open_)
        return true;
    if (now - play.begun <= onTime) {
        play.begun = now;
        start(play, 0, plays);
    } else if (sound.length > longestWhole) {
        start(play, static_cast<long>(late % round), plays - static_cast<int>(late / round));
    }
    return play.sounding;
}

/// On the first free channel, if there is one, `ahead` frames into the first play.
void Mixer::start(Play& play, long ahead, int plays) {
    const auto free =
        std::ranges::find_if(sounding_, [](const auto& sounding) { return !sounding; });
    if (free == sounding_.end())
        return;
    const auto channel = static_cast<std::size_t>(free - sounding_.begin());
    release(channel);
    const Known& sound = known(play.file);
    const long skipped = play.options.offset.count() * sampleRate / 1000;
    const long round = sound.length - skipped;
    Voice& voice = voices_.at(channel);
    voice.id = play.id;
    if (sound.length <= longestWhole) {
        if (sound.whole)
            voice.tail.reset(Mix_QuickLoad_RAW(sound.whole->abuf + skipped * frameBytes,
                                               static_cast<Uint32>(round * frameBytes)));
        playOn(channel, play.options.volume, plays - 1);
    } else if ((voice.stream = SoundStream::open(embeddedFile(play.file), skipped, plays, ahead))) {
        voice.tail.reset(Mix_QuickLoad_RAW(silence.data(), silence.size()));
        Mix_RegisterEffect(static_cast<int>(channel), &SoundStream::effect, nullptr,
                           voice.stream.get());
        // The silence lasts as long as all plays, rounded up to a whole number of its lengths.
        const long long bytes = (static_cast<long long>(round) * plays - ahead) * frameBytes;
        playOn(channel, play.options.volume, (bytes - 1) / silenceBytes);
    }
    play.sounding = sounding_.at(channel);
}

void SDLCALL Mixer::over(int channel) {
    sounding_.at(static_cast<std::size_t>(channel)) = false;
}

void Mixer::playOn(std::size_t channel, double volume, long long repeats) {
    Mix_Volume(static_cast<int>(channel), static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    const auto rounds = static_cast<int>(std::min<long long>(repeats, INT_MAX));
    sounding_.at(channel) = true;
    if (Mix_PlayChannel(static_cast<int>(channel), voices_.at(channel).tail.get(), rounds) < 0)
        sounding_.at(channel) = false;
}

/// SDL_mixer drops the effects only of a channel that it halts while it plays, and keeps calling
/// them once that channel plays again; the stream they point at goes with the voice.
void Mixer::release(std::size_t channel) {
    if (open_) {
        Mix_HaltChannel(static_cast<int>(channel));
        Mix_UnregisterAllEffects(static_cast<int>(channel));
    }
    voices_.at(channel) = {};
}

/// A stream holds a decoder, which is let go of as soon as its play is over.
void Mixer::releaseEnded() {
    for (std::size_t channel = 0; channel < voiceCount; ++channel)
        if (const Loudspeaker::PlayId id = voices_.at(channel).id; id && !sounding_.at(channel)) {
            release(channel);
            std::erase_if(plays_, [id](const Play& play) { return play.id == id; });
        }
}

} // namespace tavi
