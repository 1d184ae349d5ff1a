#include "display/pacer.h"
#include "platform/device.h"
#include "platform/device_loudspeaker.h"
#include "platform/embedded.h"
#include "platform/window.h"
#include "shell/tavizupolite.h"

#include <cstdlib>
#include <new>

namespace tavi {
namespace {

/// What the player waits for at most, once the window is closed, while the last progress is written
/// and the devices are let go of.
constexpr std::chrono::milliseconds quittingTime{500};

void run() {
    const Device device;
    // Made before the window, so that the window is gone before the sound device is let go of.
    DeviceLoudspeaker loudspeaker;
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
                endWithin(quittingTime);
                // A kill at the bound leaves the file as it was before the write.
                shell.handleQuit();
                return;
            }
        }
    }
}

} // namespace
} // namespace tavi

int main() {
    try {
        tavi::run();
        return EXIT_SUCCESS;
    } catch (const std::bad_alloc&) {
        // Every picture is drawn at the display's size, so it is a huge display that runs out.
        tavi::writeDebugLine(
            "tavizupo: there is not enough memory to show the game on this display");
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        tavi::writeDebugLine(std::string("tavizupo: ") + error.what());
        return EXIT_FAILURE;
    }
}
