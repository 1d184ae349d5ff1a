#pragma once

#include "harness/game.h"

#include <gmock/gmock.h>

namespace tavi {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Strings = std::vector<std::string>;

inline void PrintTo(const Rect& box, std::ostream* out) {
    *out << box.width << " x " << box.height << " at " << box.x << ", " << box.y;
}

/// The pictures and texts on view, back to front, above the shell's background.
inline Strings stack(const Rig& rig) {
    Strings names;
    for (const Seen& seen : rig.seen())
        if (seen.what != "shell/back.jpg")
            names.push_back(seen.what);
    return names;
}

/// Each of these is on view with just this box, in design units.
inline void expectLayout(const Rig& rig, const std::vector<std::pair<std::string, Rect>>& layout) {
    for (const auto& [what, box] : layout) {
        std::vector<Rect> boxes;
        for (const Seen& seen : rig.seen())
            if (seen.what == what)
                boxes.push_back(seen.box);
        EXPECT_THAT(boxes, Contains(box)) << what;
    }
}

} // namespace tavi
