#pragma once

#include "platform/handles.h"

namespace tavi {

/// Keeps the library behind Linux's sound cards from writing to standard error for as long as it
/// lives. With no card, each try at opening the device writes eight lines there, every few seconds
/// for as long as the game runs; the mixer tells in one line that there is no sound instead.
class QuietAlsa {
public:
    QuietAlsa();
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;
    ~QuietAlsa();

private:
    using Library = Handle<void, SDL_UnloadObject>;
    using SetHandler = int (*)(void (*handler)(const char*, int, const char*, int, const char*,
                                               ...));

    Library library_;
    SetHandler setHandler_ = nullptr;
};

} // namespace tavi
