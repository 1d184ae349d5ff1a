#pragma once

#include "display/item.h"
#include "display/media.h"

namespace tavi {

/// Shows one embedded picture. Making one is free: its file is first read when it is needed.
class Picture : public Item {
public:
    Picture(const Media& media, std::string file, Sampling sampling = Sampling::smooth)
        : media_(media), look_{std::move(file), sampling} {}

protected:
    Rect contentBox() const override {
        const Size size = pixelSize();
        return {0, 0, size.width, size.height};
    }

    void visitContent(Placement own, const Visitor& visitor) const override {
        visitor(*this, {look_, pixelSize(), own});
    }

private:
    Size pixelSize() const;

    const Media& media_;
    PictureLook look_;
};

/// A wrapper together with the one picture that it always holds.
class Sprite : public Container {
public:
    Sprite(const Media& media, std::string file, Sampling sampling = Sampling::smooth)
        : picture_(media, std::move(file), sampling) {
        add(picture_);
    }

private:
    Picture picture_;
};

} // namespace tavi
