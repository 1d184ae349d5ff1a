#pragma once

#include <SDL.h>

#include <memory>
#include <span>

namespace tavi {

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

/// Owns something that a C library gave out.
template <typename Type, auto release>
using Handle = std::unique_ptr<Type, Releaser<release>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

/// A stream over an embedded file, for a loader that closes it when it is done.
inline SDL_RWops* openBytes(std::span<const unsigned char> bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

} // namespace tavi
