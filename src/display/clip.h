#pragma once

// A clip file in memory. docs/media.md describes the format.

#include "display/media.h"
#include "display/track.h"

#include <istream>
#include <string>

namespace tavi {

struct Figure {
    std::string name;
    std::string picture; ///< Empty for a figure that only holds others.
    Size size;
    Point at, pivot;
    int first = 1, last = 1;
    int cycle = 0; ///< 0 when its tracks do not repeat.
    Track x, y, angle, scale, scaleX, scaleY, opacity;
    std::vector<Figure> figures;
};

struct Clip {
    int rate = 1;
    int frames = 1;
    bool loop = false;
    std::optional<Rect> crop;
    std::vector<Figure> figures;
};

/// Throws a std::exception that says what is wrong unless the whole clip can be played.
Clip readClip(std::istream& json, const Media& media);

} // namespace tavi
