#pragma once

// A frame as plain values: all that the painter knows of the display tree.

#include "display/geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tavi {

/// 0xRRGGBB.
using Colour = std::uint32_t;

enum class Sampling {
    smooth,     ///< Filtered, and set on whole pixels so that it stays crisp.
    unsmoothed, ///< Like `smooth`, but its pixels are repeated when it is enlarged.
    gliding,    ///< Filtered, and free to lie between pixels so that slow motion does not judder.
};

struct PictureLook {
    std::string file;
    Sampling sampling = Sampling::smooth;

    bool operator==(const PictureLook&) const = default;
};

/// Every text is set in the game's one font, "Komika".
struct TextFormat {
    enum class Align { left, centre };

    double size = 12;
    double leading = 0; ///< Extra room between lines.
    Colour colour = 0xFFFFFF;
    Align align = Align::centre;

    double lineHeight() const { return size * 1.25; }

    bool operator==(const TextFormat&) const = default;
};

struct TextLook {
    std::string text;
    TextFormat format;

    bool operator==(const TextLook&) const = default;
};

/// What an item inherits from its containers.
struct Placement {
    Matrix matrix; ///< From the item's own coordinates to the screen.
    double alpha = 1;
    std::optional<Rect> crop; ///< On the screen.

    bool operator==(const Placement&) const = default;
};

struct Drawing {
    std::variant<PictureLook, TextLook> look;
    Size size; ///< In the item's own coordinates.
    Placement placement;

    /// The part of the screen that it covers.
    Rect bounds() const {
        const Rect whole = placement.matrix * Rect{0, 0, size.width, size.height};
        return placement.crop ? intersect(whole, *placement.crop) : whole;
    }

    bool operator==(const Drawing&) const = default;
};

struct Scene {
    Colour background = 0;
    std::vector<Drawing> drawings; ///< Back to front.
};

} // namespace tavi
