#pragma once

#include "display/scene.h"
#include "platform/job_queue.h"
#include "platform/pictures/page_pool.h"
#include "platform/pictures/typesetter.h"

#include <list>

namespace tavi {

/// Pictures and texts, ready at the size they are drawn at. Most drawing is then a plain copy.
/// Their pages come from a pool of its own, which goes with them.
class BitmapCache {
public:
    using Look = decltype(Drawing::look);

    struct Entry {
        Look look;
        PixelSize size;
        bool opaque = false;
        bool inUse = false;
        std::shared_future<Bitmap> made;

        /// Waits for the picture if it is still being decoded.
        const Bitmap& bitmap() const { return made.get(); }
    };

    /// Beyond `budget` pixels, entries that this frame has not used make room. Memory for `ready`
    /// more is kept at hand while the entries leave room for it.
    BitmapCache(std::size_t budget, std::size_t ready);

    void beginFrame();
    /// Readies memory for pictures to come, while nothing waits for it. Throws what kept the last
    /// readying from ending, such as a lack of memory.
    void readyMemory();
    /// The entry stays valid until the next frame begins. A new picture is decoded while the
    /// frame goes on, side by side with the other new ones.
    const Entry& get(const Look& look, PixelSize size);

private:
    std::shared_future<Bitmap> make(const Look& look, PixelSize size);
    void makeRoom(PixelSize size);

    std::size_t budget_, ready_;
    PagePool pool_;            ///< Before the bitmaps, so that it outlives them.
    std::list<Entry> entries_; ///< The most recently used first.
    Typesetter typesetter_{pool_};
    std::shared_future<void> readying_;
    JobQueue decoders_; ///< Last, so that it goes before the entries whose pictures it makes.
};

} // namespace tavi
