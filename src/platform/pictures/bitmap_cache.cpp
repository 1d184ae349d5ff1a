#include "platform/pictures/bitmap_cache.h"

#include "platform/embedded.h"
#include "platform/pictures/picture_file.h"

#include <algorithm>
#include <utility>

namespace tavi {
namespace {

/// A new screen brings up to six pictures at once. More threads than cores would only take turns.
unsigned decoderCount() {
    return std::clamp(std::thread::hardware_concurrency(), 2U, 6U);
}

std::size_t pixelsOf(PixelSize size) {
    return static_cast<std::size_t>(size.width * size.height);
}

std::shared_future<Bitmap> ready(Bitmap bitmap) {
    std::promise<Bitmap> promise;
    promise.set_value(std::move(bitmap));
    return promise.get_future().share();
}

} // namespace

BitmapCache::BitmapCache(std::size_t budget, std::size_t ready)
    : budget_(budget), ready_(ready), decoders_(decoderCount()) {}

void BitmapCache::beginFrame() {
    for (Entry& entry : entries_)
        entry.inUse = false;
}

void BitmapCache::readyMemory() {
    // Within the budget, so that the memory at hand never adds to the most the game needs.
    std::size_t used = 0;
    for (const Entry& entry : entries_)
        used += pixelsOf(entry.size);
    const std::size_t room = used < budget_ ? budget_ - used : 0;
    pool_.keep(std::min(room, ready_) * sizeof(std::uint32_t));
    // One readying at a time: one under way goes on to what is kept now. One that failed says why
    // here, as a picture that cannot be decoded does when it is painted.
    if (readying_.valid()) {
        if (readying_.wait_for(std::chrono::seconds{0}) != std::future_status::ready)
            return;
        std::exchange(readying_, {}).get();
    }
    if (!pool_.settled())
        readying_ = decoders_.run([this] { pool_.settle(); });
}

const BitmapCache::Entry& BitmapCache::get(const Look& look, PixelSize size) {
    const auto found = std::ranges::find_if(
        entries_, [&](const Entry& entry) { return entry.size == size && entry.look == look; });
    if (found != entries_.end()) {
        entries_.splice(entries_.begin(), entries_, found);
    } else {
        std::shared_future<Bitmap> made = make(look, size);
        // A picture tells from its header whether it is solid, so that painting need not wait.
        const auto* picture = std::get_if<PictureLook>(&look);
        const bool opaque =
            picture ? opaquePicture(embeddedFile(picture->file)) : made.get().opaque();
        entries_.push_front({look, size, opaque, false, std::move(made)});
    }
    entries_.front().inUse = true;
    return entries_.front();
}

std::shared_future<Bitmap> BitmapCache::make(const Look& look, PixelSize size) {
    if (const auto* text = std::get_if<TextLook>(&look))
        return ready(typesetter_.set(*text, size));
    // Only pictures make room: a caption must not push out the layers of a screen that is over
    // budget.
    makeRoom(size);
    const auto& picture = std::get<PictureLook>(look);
    const auto file = embeddedFile(picture.file);
    const bool smooth = picture.sampling != Sampling::unsmoothed;
    return decoders_.run(
        [this, file, size, smooth] { return Bitmap::decode(file, size, smooth, &pool_); });
}

void BitmapCache::makeRoom(PixelSize size) {
    auto kept = pixelsOf(size);
    entries_.remove_if([&](const Entry& entry) {
        kept += pixelsOf(entry.size);
        return kept > budget_ && !entry.inUse;
    });
}

} // namespace tavi
