#pragma once

#include "display/sound.h"
#include "platform/handles.h"
#include "platform/sound/quiet_alsa.h"
#include "platform/sound/sound_stream.h"

#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <vector>

namespace tavi {

/// The sound device. While there is none, or it is lost, plays are kept in mind, and the device is
/// opened again every few seconds. Then a long piece comes in where it would be by now, and a
/// short sound whose moment has passed stays unheard, so that nothing that was held back sounds
/// at once. The log tells only when there comes to be no sound, and when it comes back.
class Mixer {
public:
    using Time = std::chrono::steady_clock::time_point;

    /// How often a missing device is tried again, and a lost one looked for.
    static constexpr std::chrono::seconds checkEvery{2};

    explicit Mixer(std::function<Time()> now = std::chrono::steady_clock::now);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    bool isOpen() const { return open_; }

    /// Heard from the next keepUp() on, as if it had started when it was asked for. A short sound
    /// is decoded whole at its first play, which takes a millisecond for each second, and kept. A
    /// long one is decoded while it sounds.
    void play(Loudspeaker::PlayId id, const std::string& file, const PlayOptions& options,
              Time asked);
    void play(Loudspeaker::PlayId id, const std::string& file, const PlayOptions& options) {
        play(id, file, options, now_());
    }
    void stop(Loudspeaker::PlayId id);
    void stopAll();
    /// Lets go of a lost device, opens one if it is time to try, and starts what was asked for.
    void keepUp();

private:
    using Chunk = Handle<Mix_Chunk, Mix_FreeChunk>;

    struct Known {
        long length = 0; ///< In frames.
        Chunk whole;     ///< A short sound, once there is a device to decode it for.
    };
    struct Play {
        Loudspeaker::PlayId id = 0;
        std::string file;
        PlayOptions options;
        Time begun; ///< When its offset sounded, or would have.
        bool sounding = false;
    };
    struct Voice {
        Loudspeaker::PlayId id = 0;
        Chunk tail; ///< From the play's offset on, or silence that a stream replaces.
        std::unique_ptr<SoundStream> stream;
    };

    enum class Sound { unknown, heard, missing };

    static constexpr std::size_t voiceCount = 32;

    static void SDLCALL over(int channel);
    void connect();
    void disconnect();
    void tell(Sound sound, const std::string& why = {});
    bool lost() const;
    Known& known(const std::string& file);
    bool begin(Play& play, Time now);
    void start(Play& play, long ahead, int plays);
    void playOn(std::size_t channel, double volume, long long repeats);
    void release(std::size_t channel);
    void releaseEnded();

    /// Which channels sound, as the device tells from its own thread. Asked instead, the device
    /// can take a channel for free for the moment in which it starts another round of its sound.
    /// Shared by all mixers, since the device tells of an ended channel without a pointer to
    /// any; there is only ever one device.
    static std::array<std::atomic<bool>, voiceCount> sounding_;
    QuietAlsa quietAlsa_;
    std::function<Time()> now_;
    Sound sound_ = Sound::unknown;
    bool open_ = false;
    SDL_AudioDeviceID device_ = 0;
    Time nextTry_;
    std::map<std::string, Known> known_;
    std::vector<Play> plays_;
    std::array<Voice, voiceCount> voices_;
};

} // namespace tavi
