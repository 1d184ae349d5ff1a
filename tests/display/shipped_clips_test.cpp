// What every clip the game ships must show.

#include "harness/matchers.h"

#include <fstream>

namespace tavi {
namespace {

/// Every clip the game ships, by the name the game loads it by.
Strings shippedClips(const Rig& rig) {
    Strings names;
    const std::filesystem::path root = rig.context.applicationDirectory;
    for (const auto& file : std::filesystem::recursive_directory_iterator(root / "assets"))
        if (!file.is_directory())
            names.push_back(file.path().lexically_relative(root).replace_extension());
    return names;
}

Clip read(const Rig& rig, const std::string& name) {
    std::ifstream json(rig.context.applicationDirectory / (name + ".json"));
    return readClip(json, rig.media);
}

TEST(ShippedClips, AllPlayAndOnlyButtonsAndLossesLoop) {
    Rig rig;
    const Strings names = shippedClips(rig);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::string stem = std::filesystem::path(name).stem();
        EXPECT_EQ(read(rig, name).loop, stem.starts_with("bouton") || stem.ends_with("Loose"));
    }
    EXPECT_EQ(names.size(), 24);
}

/// The first frame of a figure's track between two keys where it shows the back of its picture
/// after the front, or the reverse; 0 when there is none. A jump is a cut, not a turn.
double turnsInsideOut(const Track& track) {
    for (std::size_t i = 1; i < track.keys.size(); ++i) {
        const Key& from = track.keys[i - 1];
        const Key& to = track.keys[i];
        if (to.easing == Easing::hold)
            continue;
        // So small a figure shows nothing, whichever way round it is.
        constexpr double nothing = 0.01;
        double sign = 0;
        for (double frame = from.frame; frame <= to.frame; frame += 0.05) {
            const double value = track.at(frame);
            if (std::abs(value) < nothing)
                continue;
            if (value * sign < 0)
                return frame;
            sign = value;
        }
    }
    return 0;
}

void expectNoneTurnsInsideOut(const std::vector<Figure>& figures) {
    for (const Figure& figure : figures) {
        SCOPED_TRACE(figure.name.empty() ? figure.picture : figure.name);
        for (const Track* track : {&figure.scale, &figure.scaleX, &figure.scaleY})
            EXPECT_EQ(turnsInsideOut(*track), 0);
        expectNoneTurnsInsideOut(figure.figures);
    }
}

TEST(ShippedClips, NoFigureShrinksThroughNothingIntoItsMirrorImage) {
    Rig rig;
    for (const std::string& name : shippedClips(rig)) {
        SCOPED_TRACE(name);
        expectNoneTurnsInsideOut(read(rig, name).figures);
    }
}

// A button may swap its animal inside the gift; a loss that starts again must not change a face.
TEST(ShippedClips, ALossEndsOnThePicturesItStartsWith) {
    Rig rig;
    ClipLoader loader{rig.context};
    rig.display.add(loader);
    const auto shown = [&rig] {
        Strings names = stack(rig);
        std::ranges::sort(names);
        return names;
    };
    int losses = 0;
    for (const std::string& name : shippedClips(rig)) {
        if (!name.ends_with("Loose"))
            continue;
        SCOPED_TRACE(name);
        loader.load(name);
        rig.frames(Frames{1});
        const Strings first = shown();
        while (loader.currentFrame() != loader.totalFrames())
            rig.frames(Frames{1});
        EXPECT_EQ(shown(), first);
        ++losses;
    }
    EXPECT_EQ(losses, 6);
}

} // namespace
} // namespace tavi
