#pragma once

#include "display/geometry.h"

namespace tavi {

/// The layout of the panel under the result screens and the closing screen, in design units.
struct ButtonPanel {
    static constexpr Size size{143, 85};

    Rect box;

    Rect menuButton() const { return {box.x + 13, box.y + 46, 53, 25}; }
    Rect onwardButton() const { return {box.x + 76, box.y + 46, 53, 25}; }
};

} // namespace tavi
