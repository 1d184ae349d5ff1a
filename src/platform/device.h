#pragma once

// Facts and services of the machine that need no window.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace tavi {

/// Keeps SDL running, in the "ambient" audio mode. Throws when there is no display.
class Device {
public:
    Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device();
};

/// The language of the locale: "de" for "de_DE.UTF-8". Empty when none is set.
std::string languageCode();

/// The folder of the executable.
std::filesystem::path applicationDirectory();
/// What finds the game's private folder, and makes it if need be: it gives an empty path when that
/// fails. It touches storage, so call it where a wait does no harm. An `XDG_DATA_HOME` that is not
/// an absolute path is dropped from the environment at once, by the calling thread: the environment
/// may only change while no other thread reads it.
std::function<std::filesystem::path()> storageFinder();

/// Ends the process once the time it was armed with has passed, unless it has gone by then. Letting
/// go of a sound device that no longer answers would wait for it for ever, and nothing is left
/// unsaved by then; a game that has let go of everything in time ends as any program does.
class Cutoff {
public:
    Cutoff();
    Cutoff(const Cutoff&) = delete;
    Cutoff& operator=(const Cutoff&) = delete;
    /// Calls off every arming.
    ~Cutoff();

    /// Ends the process with `status` once `time` has passed.
    void arm(std::chrono::milliseconds time, int status) const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

void writeDebugLine(const std::string& line);
void openInBrowser(const std::string& address);

} // namespace tavi
