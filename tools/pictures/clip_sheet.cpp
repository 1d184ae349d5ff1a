// Draws frames of one clip, evenly spread from its first to its last, on one sheet.

#include "contact_sheet.h"
#include "display/clip_loader.h"
#include "harness/rig.h"

#include <fstream>
#include <iostream>

namespace tavi {
namespace {

// Plays the clip forward once and paints it whenever the next wanted frame is reached, so a single
// pass fills the sheet.
void drawSheet(const std::string& clip, const std::string& output, const Rect& view, int count) {
    Rig rig({view.width, view.height});
    rig.display.backgroundColour = 0x3A1D5C;
    // The loader keeps quiet about a faulty file; the reader does not.
    std::ifstream file(rig.context.applicationDirectory / (clip + ".json"));
    if (!file)
        throw std::runtime_error("the build has no clip " + clip);
    readClip(file, rig.media);

    ClipLoader loader(rig.context);
    // Shifting the clip by the negated corner brings the view's top left to the picture's origin:
    // X -80 and Y -100 put the clip at 80, 100.
    loader.moveTo({-view.x, -view.y});
    rig.display.add(loader);
    loader.playOnce(clip);
    rig.frames(Frames{1});

    ContactSheet sheet;
    for (int i = 0; i < count; ++i) {
        // Wanted frames run from 1 to the last: with 39 frames and 20 pictures, i = 0, 1 and 19
        // give 1, 3 and 39. A clip shorter than the count repeats frames, and max() avoids
        // dividing by zero for a single picture.
        while (loader.currentFrame() < 1 + (loader.totalFrames() - 1) * i / std::max(count - 1, 1))
            rig.frames(Frames{1});
        sheet.add(rig.paint());
    }
    sheet.save(output, 5);
}

} // namespace
} // namespace tavi

int main(int argc, char** argv) {
    try {
        if (argc != 7 && argc != 8)
            throw std::runtime_error(
                "usage: clip_sheet CLIP OUTPUT.png X Y WIDTH HEIGHT [FRAMES]\n"
                "  e.g. clip_sheet assets/1/monkeyWin win.png -80 -100 352 340");
        const tavi::Rect view{std::stod(argv[3]), std::stod(argv[4]), std::stod(argv[5]),
                              std::stod(argv[6])};
        tavi::drawSheet(argv[1], argv[2], view, argc == 8 ? std::stoi(argv[7]) : 20);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
