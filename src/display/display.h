#pragma once

#include "display/item.h"

#include <map>

namespace tavi {

/// The root of the display tree: one unit is one pixel, counted from the top-left corner.
class Display : public Container {
public:
    /// Tells fingers apart: two thumbs may be on the pad at once.
    using Pointer = std::int64_t;
    static constexpr Pointer mouse = -1;

    explicit Display(Size fullScreen) : size(fullScreen) {}

    const Size size;
    Colour backgroundColour = 0;

    bool onDisplay() const override { return true; }

    Scene scene() const;

    void press(Point point, Pointer pointer = mouse);
    /// Makes a tap when the finger is still on what it pressed.
    void release(Point point, Pointer pointer = mouse);

private:
    /// The handlers of the topmost item at `point` and of its containers, innermost first.
    std::vector<std::shared_ptr<Handler>> handlersAt(Point point) const;

    std::map<Pointer, std::weak_ptr<Handler>> pressed_;
};

} // namespace tavi
