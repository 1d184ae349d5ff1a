#pragma once

#include "display/sound.h"
#include "platform/handles.h"
#include "platform/sound_stream.h"

#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <map>

namespace tavi {

/// The sound device. Without one, everything it is asked to do is silently left undone.
class Mixer {
public:
    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// A short sound is decoded whole at its first play, which takes a millisecond for each
    /// second, and kept. A long one is decoded while it sounds.
    void play(Loudspeaker::PlayId id, const std::string& file, const PlayOptions& options);
    void stop(Loudspeaker::PlayId id);
    void stopAll();

private:
    using Chunk = Handle<Mix_Chunk, Mix_FreeChunk>;

    struct Known {
        Chunk whole;     ///< A short sound.
        long length = 0; ///< The frames of a long one.
    };
    struct Voice {
        Loudspeaker::PlayId id = 0;
        Chunk tail; ///< From the play's offset on, or silence that a stream replaces.
        std::unique_ptr<SoundStream> stream;
    };

    static constexpr std::size_t voiceCount = 32;

    static void SDLCALL over(int channel);
    const Known& known(const std::string& file);
    void start(std::size_t channel, double volume, long long repeats);
    void release(std::size_t channel);
    void releaseEnded();

    /// Which channels sound, as the device tells from its own thread. Asked instead, the device
    /// can take a channel for free for the moment in which it starts another round of its sound.
    static std::array<std::atomic<bool>, voiceCount> sounding_;
    bool open_;
    std::map<std::string, Known> known_;
    std::array<Voice, voiceCount> voices_;
};

} // namespace tavi
