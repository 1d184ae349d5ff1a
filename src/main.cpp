#include "display/pacer.h"
#include "platform/device.h"
#include "platform/pictures/embedded_media.h"
#include "platform/sound/device_loudspeaker.h"
#include "platform/window.h"
#include "shell/tavizupolite.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <new>

namespace tavi {
namespace {

/// What the player waits for at most, once the window is closed, while the last progress is written
/// and the devices are let go of.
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

/// The last write counts within the quit's bound, and a kill at the bound leaves the file as it
/// was before a write. The shell's own wait for the file is bounded, so the bound is armed once the
/// quit's outcome is known: a quit that failed ends as a failure, however long the rest then takes.
void quit(Tavizupolite& shell) {
    using std::chrono::milliseconds;
    const auto now = std::chrono::steady_clock::now;
    const auto begun = now();
    const auto left = [&] {
        return std::max(milliseconds{}, quittingTime - ceil<milliseconds>(now() - begun));
    };
    try {
        shell.handleQuit();
    } catch (...) {
        endWithin(left(), EXIT_FAILURE);
        throw;
    }
    endWithin(left(), EXIT_SUCCESS);
}

void play(Loudspeaker& loudspeaker) {
    Window window;
    const EmbeddedMedia media;
    Clock clock;
    Display display(window.size());
    const Context context{.clock = clock,
                          .display = display,
                          .loudspeaker = loudspeaker,
                          .media = media,
                          .applicationDirectory = applicationDirectory(),
                          .storageDirectory = storageDirectory(),
                          .log = writeDebugLine,
                          .openLink = openInBrowser};
    Tavizupolite shell(context, languageCode());

    const auto now = std::chrono::steady_clock::now;
    for (Pacer pacer(clock, now());;) {
        window.show(display.scene());
        window.wait(pacer.timeToSleep(now()));
        // Time first, so that a delay which a tap starts is counted from the tap.
        pacer.catchUp(now());
        while (const auto input = window.nextInput()) {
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
            case Input::Kind::quit:
                quit(shell);
                return;
            }
        }
    }
}

/// The window is gone before the sound device is let go of, however the game ends.
int run() {
    const Device device;
    DeviceLoudspeaker loudspeaker;
    const int status = carriedOut([&] { play(loudspeaker); }) ? EXIT_SUCCESS : EXIT_FAILURE;
    endWithin(quittingTime, status);
    return status;
}

} // namespace
} // namespace tavi

int main() {
    int status = EXIT_FAILURE;
    tavi::carriedOut([&] { status = tavi::run(); });
    return status;
}
