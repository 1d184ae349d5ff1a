#pragma once

#include "display/clock.h"
#include "display/sound.h"

#include <string_view>
#include <vector>

namespace tavi {

/// A loudspeaker that notes what it is asked to play.
class Recorder : public Loudspeaker {
public:
    struct Play {
        std::string file;
        PlayOptions options;
        Frames start;
        bool stopped = false;
    };

    explicit Recorder(const Clock& clock) : clock_(clock) {}

    PlayId play(const std::string& file, const PlayOptions& options) override;
    void stop(PlayId id) override;
    void stopAll() override;

    /// The files started since the last call, in order.
    std::vector<std::string> takeNew();
    int count(std::string_view file) const;
    /// Throws when the file was never played.
    const Play& last(std::string_view file) const;

    std::vector<Play> plays;
    /// A real loudspeaker to pass everything on to.
    Loudspeaker* aloud = nullptr;

private:
    const Clock& clock_;
    std::size_t taken_ = 0;
};

} // namespace tavi
