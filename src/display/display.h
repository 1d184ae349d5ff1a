#pragma once

#include "display/item.h"

namespace tavi {

/// The root of the display tree: one unit is one pixel, counted from the top-left corner.
class Display : public Container {
public:
    explicit Display(Size fullScreen) : size(fullScreen) {}

    const Size size;
    Colour backgroundColour = 0;

    bool onDisplay() const override { return true; }

    Scene scene() const;

    void press(Point point);
    /// Makes a tap when the finger is still on what it pressed.
    void release(Point point);

private:
    /// The handlers of the topmost item at `point` and of its containers, innermost first.
    std::vector<std::shared_ptr<Handler>> handlersAt(Point point) const;

    std::weak_ptr<Handler> pressed_;
};

} // namespace tavi
