#pragma once

#include "display/scene.h"
#include "platform/typesetter.h"

#include <list>

namespace tavi {

/// Pictures and texts, ready at the size they are drawn at. Most drawing is then a plain copy.
class BitmapCache {
public:
    using Look = decltype(Drawing::look);

    struct Entry {
        Look look;
        Bitmap bitmap;
        bool opaque = false;
        bool inUse = false;
    };

    /// Beyond `budget` pixels, entries that this frame has not used make room.
    explicit BitmapCache(std::size_t budget) : budget_(budget) {}

    void beginFrame();
    /// The entry stays valid until the next frame begins.
    const Entry& get(const Look& look, PixelSize size);

private:
    Bitmap make(const Look& look, PixelSize size);
    void makeRoom(PixelSize size);

    std::size_t budget_;
    std::list<Entry> entries_; ///< The most recently used first.
    Typesetter typesetter_;
};

} // namespace tavi
