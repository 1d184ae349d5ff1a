#pragma once

#include "display/scene.h"
#include "platform/pictures/bitmap.h"

#include <memory>

namespace tavi {

/// Sets texts in the embedded font, on pages from `pool`.
class Typesetter {
public:
    explicit Typesetter(PagePool& pool);
    ~Typesetter();

    /// `look` is in pixels. When a line is wider than `box`, the whole text is set smaller.
    Bitmap set(const TextLook& look, PixelSize box);

private:
    struct Font;

    std::unique_ptr<Font> font_;
    PagePool& pool_;
};

} // namespace tavi
