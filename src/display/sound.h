#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace tavi {

struct PlayOptions {
    std::chrono::milliseconds offset{0};
    int loops = 0; ///< n plays n times; 0 plays once too.
    double volume = 1;
};

/// Where sounds go. Every play has a number of its own that is never given out again, so stopping
/// one that has ended cannot stop another.
class Loudspeaker {
public:
    using PlayId = std::uint64_t;

    virtual ~Loudspeaker() = default;

    virtual PlayId play(const std::string& file, const PlayOptions& options) = 0;
    virtual void stop(PlayId id) = 0;
    virtual void stopAll() = 0;
};

/// The handle of one play. A new one plays nothing; dropping one stops nothing.
class SoundChannel {
public:
    SoundChannel() = default;
    SoundChannel(Loudspeaker& loudspeaker, Loudspeaker::PlayId id)
        : loudspeaker_(&loudspeaker), id_(id) {}

    void stop() const {
        if (loudspeaker_)
            loudspeaker_->stop(id_);
    }

private:
    Loudspeaker* loudspeaker_ = nullptr;
    Loudspeaker::PlayId id_ = 0;
};

/// An embedded sound. It may be playing many times at once.
class Sound {
public:
    Sound(Loudspeaker& loudspeaker, std::string file)
        : loudspeaker_(&loudspeaker), file_(std::move(file)) {}

    SoundChannel play(const PlayOptions& options = {}) const {
        return {*loudspeaker_, loudspeaker_->play(file_, options)};
    }

private:
    Loudspeaker* loudspeaker_;
    std::string file_;
};

} // namespace tavi
