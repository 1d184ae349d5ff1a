#pragma once

#include "display/context.h"
#include "harness/recorder.h"
#include "harness/temporary_folder.h"
#include "platform/pictures/embedded_media.h"
#include "platform/pictures/painter.h"

#include <atomic>
#include <mutex>

namespace tavi {

/// A picture or a text on view, as a player would describe it.
struct Seen {
    std::string what; ///< A picture's file, or a text.
    Rect box;         ///< In design units, to the hundredth.
    double alpha = 1;
};

/// A device without a window. The display, the media and the files are real; the clock is turned by
/// hand and the loudspeaker only takes notes.
class Rig {
public:
    explicit Rig(Size screen = {640, 960});

    void frames(Frames count);
    void wait(std::chrono::milliseconds time) { frames(std::chrono::ceil<Frames>(time)); }
    /// In design units.
    void tap(Point point);

    /// Back to front, without what is hidden or transparent.
    std::vector<Seen> seen() const;
    /// Throws when it is not on view.
    Seen find(std::string_view what) const;
    int count(std::string_view what) const;
    bool shows(std::string_view what) const { return count(what) > 0; }
    bool logged(std::string_view line) const { return timesLogged(line) > 0; }
    int timesLogged(std::string_view line) const;

    /// The screen as it looks now.
    const Bitmap& paint();

    const double scale;
    const Size canvas; ///< The whole screen, in design units.
    TemporaryFolder storage;
    /// Where the game finds its storage; empty for none. Change it only while no game runs.
    std::filesystem::path storageFolder = storage.path();
    Clock clock;
    Display display;
    Recorder sounds{clock};
    EmbeddedMedia media;
    /// The progress file's writer adds to the log from its own thread: while it may, read the log
    /// through logged().
    std::vector<std::string> log, links;
    Context context;
    /// Runs in place of every turn of the clock, and must turn it.
    std::function<void()> turnClock = [this] { clock.advance(); };

private:
    /// Set by the context's wake, from any thread, and taken by the next frame as the game's loop
    /// takes the window's.
    std::atomic<bool> woken_ = false;
    std::optional<Painter> painter_;
    mutable std::mutex logLock_;
};

} // namespace tavi
