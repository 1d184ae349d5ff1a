#pragma once

#include "display/clock.h"
#include "display/display.h"
#include "display/media.h"
#include "display/sound.h"

#include <filesystem>
#include <functional>
#include <string>

namespace tavi {

/// All that the game may use of the world outside it.
struct Context {
    Clock& clock;
    Display& display;
    Loudspeaker& loudspeaker;
    const Media& media;
    std::filesystem::path applicationDirectory; ///< Read-only: the clips and the seed.
    /// Gives the game's private folder, made if need be, or an empty path when the device offers
    /// none. Called on the progress file's thread alone: storage may be slow, or never answer.
    std::function<std::filesystem::path()> findStorage;
    /// Called from the thread that writes the progress file as well.
    std::function<void(const std::string& line)> log;
    std::function<void(const std::string& address)> openLink;
    /// Wakes the clock, from any thread: what waits for a wake runs in the next frame.
    std::function<void()> wake;
};

} // namespace tavi
