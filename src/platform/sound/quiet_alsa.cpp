#include "platform/sound/quiet_alsa.h"

namespace tavi {
namespace {

void SDLCALL ignore(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                    const char* /*format*/, ...) {}

} // namespace

/// SDL reaches the library by this name, whether it is linked against it or loads it when its
/// sound starts and lets go of it when it stops. The name gives the one copy in the process, so the
/// handler set here is the one that SDL's calls go through, and holding the copy keeps the handler
/// in it between SDL's tries. Found, not linked, so that the game needs the library no more than
/// SDL does.
QuietAlsa::QuietAlsa() : library_(SDL_LoadObject("libasound.so.2")) {
    if (!library_) {
        // Then no card is looked for, and nothing is written either.
        SDL_ClearError();
        return;
    }
    setHandler_ =
        reinterpret_cast<SetHandler>(SDL_LoadFunction(library_.get(), "snd_lib_error_set_handler"));
    if (setHandler_)
        setHandler_(&ignore);
}

QuietAlsa::~QuietAlsa() {
    // Back to writing to standard error, should anything else hold the library.
    if (setHandler_)
        setHandler_(nullptr);
}

} // namespace tavi
