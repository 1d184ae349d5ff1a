#pragma once

#include "display/sound.h"
#include "platform/handles.h"

#include <SDL_mixer.h>

#include <array>
#include <map>

namespace tavi {

/// The sound device. Without one, everything it is asked to do is silently left undone.
class Mixer {
public:
    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// Decodes the sound if this is its first play, which takes a millisecond for each second.
    void play(Loudspeaker::PlayId id, const std::string& file, const PlayOptions& options);
    void stop(Loudspeaker::PlayId id);
    void stopAll();

private:
    using Chunk = Handle<Mix_Chunk, Mix_FreeChunk>;

    struct Voice {
        Loudspeaker::PlayId id = 0;
        Chunk tail; ///< Points into a decoded sound, from the play's offset on.
    };

    static constexpr int voiceCount = 32;

    bool open_;
    std::map<std::string, Chunk> decoded_;
    std::array<Voice, voiceCount> voices_;
};

} // namespace tavi
