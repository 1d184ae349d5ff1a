#pragma once

#include "display/scene.h"
#include "platform/pictures/bitmap_cache.h"
#include "platform/workers.h"

namespace tavi {

/// Turns scenes into pixels, repainting only where a scene differs from the one before.
class Painter {
public:
    explicit Painter(Size size);

    /// Gives the part of the canvas that changed, in whole pixels; empty when none did.
    Rect paint(Scene scene);

    const Bitmap& canvas() const { return canvas_; }

private:
    /// A drawing, ready to be laid on the canvas.
    struct Layer {
        const BitmapCache::Entry* source;
        Matrix matrix; ///< From the source's pixels to the canvas.
        Rect area;
        double alpha;
        bool aligned; ///< Its pixels fall one to one on the canvas.
    };

    Rect changedArea(const Scene& scene) const;
    void repaint(const Scene& scene, const Rect& area);
    Layer prepare(const Drawing& drawing);
    void fill(Colour colour, const Rect& area);
    static void lay(pixman_image* target, const Layer& layer, const Rect& within);

    Rect whole_;
    Bitmap canvas_;
    BitmapCache cache_;
    std::optional<Scene> shown_;
    Workers workers_;
};

} // namespace tavi
