#include "platform/device.h"

#include "platform/handles.h"

#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tavi {
namespace {

std::filesystem::path adopt(char* path) {
    const Handle<char, SDL_free> owned(path);
    return owned ? owned.get() : "";
}

/// Left to itself, SDL falls back on a driver that shows nothing, after Wayland has complained that
/// there is no session. And where there is one it prefers X11, which a scaled desktop blurs.
const char* driversWorthTrying() {
    return std::getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11,kmsdrm";
}

/// Closing the terminal the game was started from would otherwise end it before it writes a kept
/// win. SDL turns a SIGTERM into a quit, at once even while the window sleeps, and only a few calls
/// are safe in a handler: tgkill is one of them. It gives the SIGTERM to the main thread, whose id
/// is the process's and which waits for the events. Neither raise nor kill does: the thread that
/// took the hang-up takes the SIGTERM itself, and the main thread sleeps on.
void quitOnHangUp(int) {
    tgkill(getpid(), getpid(), SIGTERM);
}

/// Unless the game was started to outlive its terminal.
void handleHangUp() {
    struct sigaction before {};
    if (sigaction(SIGHUP, nullptr, &before) != 0 || before.sa_handler != SIG_DFL)
        return;
    struct sigaction handled {};
    handled.sa_handler = quitOnHangUp;
    // SDL's own handlers leave calls cut short, which wakes the wait for events. The SIGTERM does
    // that on the main thread, so the thread that takes the hang-up may go on with what it did.
    handled.sa_flags = SA_RESTART;
    sigemptyset(&handled.sa_mask);
    sigaction(SIGHUP, &handled, nullptr);
}

/// Before SDL lets go of SIGTERM. From then on a hang-up ends the game at once in any case: left to
/// its default, it does so as itself, and not as a SIGTERM that nobody sent.
void leaveHangUp() {
    struct sigaction now {};
    if (sigaction(SIGHUP, nullptr, &now) == 0 && now.sa_handler == quitOnHangUp)
        std::signal(SIGHUP, SIG_DFL);
}

} // namespace

Device::Device() {
#ifdef __GLIBC__
    // Keep what decoding a picture needs for the next one, since fresh pages are slow, but give
    // back a larger block as soon as it is freed.
    constexpr int kept = 2 << 20;
    mallopt(M_MMAP_THRESHOLD, kept);
    mallopt(M_TRIM_THRESHOLD, kept);
    // Each thread would get a heap of its own, which keeps what was freed in it: a megabyte for
    // the six that decode pictures. Two heaps in all keep memory where it was without them, since
    // the game's other threads seldom allocate.
    mallopt(M_ARENA_MAX, 2);
#endif
    SDL_SetHint(SDL_HINT_AUDIO_CATEGORY, "ambient");
    // Or the click that gives the window its focus back is lost.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driversWorthTrying());
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        SDL_Quit();
        throw std::runtime_error("there is no display to show the game on");
    }
    handleHangUp();
    // Or a touch screen may raise its keyboard.
    SDL_StopTextInput();
    // Frames arrive painted, and X11 takes them as they are. OpenGL would only cost time and
    // memory.
    if (SDL_GetCurrentVideoDriver() == std::string_view("x11")) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
}

Device::~Device() {
    leaveHangUp();
    SDL_Quit();
}

std::string languageCode() {
    // SDL's own answer ignores the first two.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) {
            const std::string locale = value;
            return locale.substr(0, locale.find_first_of("_.@"));
        }
    return {};
}

std::filesystem::path applicationDirectory() {
    return adopt(SDL_GetBasePath());
}

std::function<std::filesystem::path()> storageFinder() {
    // SDL would take an empty value for the root folder and a relative one for a folder under
    // wherever the game happens to be started. Both count as unset, for the game and whatever it
    // starts.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data != '/')
        unsetenv("XDG_DATA_HOME");
    return [] { return adopt(SDL_GetPrefPath(nullptr, "tavizupo")); };
}

struct Cutoff::State {
    std::mutex lock;
    std::condition_variable changed;
    bool gone = false;
};

Cutoff::Cutoff() : state_(std::make_shared<State>()) {}

Cutoff::~Cutoff() {
    {
        const std::scoped_lock lock(state_->lock);
        state_->gone = true;
    }
    state_->changed.notify_all();
}

void Cutoff::arm(std::chrono::milliseconds time, int status) const {
    std::thread([state = state_, time, status] {
        std::unique_lock lock(state->lock);
        if (!state->changed.wait_for(lock, time, [&] { return state->gone; }))
            _exit(status);
    }).detach();
}

void writeDebugLine(const std::string& line) {
    std::fputs((line + '\n').c_str(), stderr);
}

void openInBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0)
        writeDebugLine(SDL_GetError());
}

} // namespace tavi
