#include "platform/device.h"

#include "platform/handles.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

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
/// there is no session.
const char* driversWorthTrying() {
    return std::getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
}

} // namespace

Device::Device() {
#ifdef __GLIBC__
    // Give the megabytes that decoding needs for a moment straight back to the system.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    SDL_SetHint(SDL_HINT_AUDIO_CATEGORY, "ambient");
    // Or the click that gives the window its focus back is lost.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driversWorthTrying());
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        SDL_Quit();
        throw std::runtime_error("there is no display to show the game on");
    }
}

Device::~Device() {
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

std::filesystem::path storageDirectory() {
    return adopt(SDL_GetPrefPath(nullptr, "tavizupo"));
}

void writeDebugLine(const std::string& line) {
    std::fputs((line + '\n').c_str(), stderr);
}

void openInBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0)
        writeDebugLine(SDL_GetError());
}

} // namespace tavi
