/*
 * Keeps finished bitmaps in order of last use, so that a look is made once per size while it stays
 * in the list. beginFrame() must open each frame: it clears the marks that get() sets and that
 * protect entries from makeRoom().
 */
#include "platform/bitmap_cache.h"

#include "platform/embedded.h"

#include <algorithm>

namespace tavi {

void BitmapCache::beginFrame() {
    for (Entry& entry : entries_)
        entry.inUse = false;
}

const BitmapCache::Entry& BitmapCache::get(const Look& look, PixelSize size) {
    const auto found = std::ranges::find_if(entries_, [&](const Entry& entry) {
        return entry.bitmap.size() == size && entry.look == look;
    });
    if (found != entries_.end()) {
        // Splicing relinks the entry without moving it, so references given out earlier in the
        // frame still hold.
        entries_.splice(entries_.begin(), entries_, found);
    } else {
        Bitmap bitmap = make(look, size);
        const bool opaque = bitmap.opaque();
        entries_.push_front({look, std::move(bitmap), opaque});
    }
    entries_.front().inUse = true;
    return entries_.front();
}

Bitmap BitmapCache::make(const Look& look, PixelSize size) {
    if (const auto* text = std::get_if<TextLook>(&look))
        return typesetter_.set(*text, size);
    // Only pictures make room: a caption must not push out the layers of a screen that is over
    // budget.
    makeRoom(size);
    const auto& picture = std::get<PictureLook>(look);
    return Bitmap::decode(embeddedFile(picture.file), size,
                          picture.sampling != Sampling::unsmoothed);
}

void BitmapCache::makeRoom(PixelSize size) {
    // The new picture is counted first. The sum also includes entries just removed, so past the
    // budget every older unused entry goes, even a small one.
    auto kept = static_cast<std::size_t>(size.width * size.height);
    entries_.remove_if([&](const Entry& entry) {
        kept += entry.bitmap.pixels().size();
        return kept > budget_ && !entry.inUse;
    });
}

} // namespace tavi
