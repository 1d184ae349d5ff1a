#include "display/pacer.h"
#include "platform/device.h"
#include "platform/pictures/embedded_media.h"
#include "platform/sound/device_loudspeaker.h"
#include "platform/window.h"
#include "shell/tavizupolite.h"

#include <cstdlib>
#include <functional>
#include <new>
#include <optional>

namespace tavi {
namespace {

/// How long the devices are given to let go, once the last progress is written: one that no longer
/// answers would hold the game up for ever.
constexpr std::chrono::milliseconds quittingTime{500};

/// Whether it ran to its end. Otherwise the player is told why not.
bool carriedOut(const std::function<void()>& part) {
    try {
        part();
        return true;
    } catch (const std::bad_alloc&) {
        // Every picture is drawn at the display's size, so it is a huge display that runs out.
        writeDebugLine("tavizupo: there is not enough memory to show the game on this display");
    } catch (const std::exception& error) {
        writeDebugLine(std::string("tavizupo: ") + error.what());
    }
    return false;
}

/// The shell's own waits for the progress file are bounded, so the cutoff of what follows is armed
/// once the quit's outcome is known: a quit that lost a win ends as a failure, however long the
/// rest then takes.
int quit(Tavizupolite& shell, const Cutoff& cutoff) {
    int status = EXIT_FAILURE;
    try {
        status = shell.handleQuit() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (...) {
        cutoff.arm(quittingTime, EXIT_FAILURE);
        throw;
    }
    cutoff.arm(quittingTime, status);
    return status;
}

int play(Loudspeaker& loudspeaker, const Cutoff& cutoff) {
    std::optional<Window> window(std::in_place);
    const EmbeddedMedia media;
    Clock clock;
    Display display(window->size());
    const Context context{.clock = clock,
                          .display = display,
                          .loudspeaker = loudspeaker,
                          .media = media,
                          .applicationDirectory = applicationDirectory(),
                          .findStorage = storageFinder(),
                          .log = writeDebugLine,
                          .openLink = openInBrowser,
                          .wake = wakeWindow};
    Tavizupolite shell(context, languageCode());

    const auto now = std::chrono::steady_clock::now;
    for (Pacer pacer(clock, now());;) {
        window->show(display.scene());
        window->wait(pacer.timeToSleep(now()));
        // Time first, so that a delay which a tap starts is counted from the tap.
        pacer.catchUp(now());
        while (const auto input = window->nextInput()) {
            switch (input->kind) {
            case Input::Kind::press:
                display.press(input->point, input->pointer);
                break;
            case Input::Kind::release:
                display.release(input->point, input->pointer);
                break;
            case Input::Kind::deactivate:
                shell.handleDeactivate();
                break;
            case Input::Kind::wake:
                clock.wake();
                break;
            case Input::Kind::quit:
                // The player, a window manager and a shutdown see the game end at once, while a
                // slow disk takes what time it needs for the last wins.
                window.reset();
                return quit(shell, cutoff);
            }
        }
    }
}

/// The window is gone before the sound device is let go of, however the game ends.
int run() {
    // First, so that it is called off only once all else has been let go of.
    const Cutoff cutoff;
    const Device device;
    DeviceLoudspeaker loudspeaker;
    int status = EXIT_FAILURE;
    carriedOut([&] { status = play(loudspeaker, cutoff); });
    cutoff.arm(quittingTime, status);
    return status;
}

} // namespace
} // namespace tavi

int main() {
    int status = EXIT_FAILURE;
    tavi::carriedOut([&] { status = tavi::run(); });
    return status;
}
