/*
 * Loads and plays a clip through jobs on schedule_. The old clip goes at once, the new file is
 * read on the next frame, and from then on a job poses the puppets as clock frames are counted.
 * Since all the jobs share schedule_, a new load also cancels one that is still waiting.
 */
#include "display/clip_loader.h"

#include <fstream>

namespace tavi {

void ClipLoader::load(std::string_view path, Schedule::Notice complete) {
    schedule_.cancelAll();
    // Puppets refer to figures inside clip_, so they must go before it does.
    puppets_.clear();
    clip_.reset();
    currentFrame_ = 0;
    const auto file = context_.applicationDirectory / (std::string(path) + ".json");
    schedule_.eachFrame([this, file, complete = std::move(complete)] {
        if (open(file) && complete)
            complete();
        return false;
    });
}

void ClipLoader::playOnce(std::string_view path) {
    load(path, [this] { completeF(); });
}

void ClipLoader::place(Point origin, double scaleFactor) {
    // With an origin of (10, 20) and a factor of 2 the clip moves to (20, 40) at scale 1.
    moveTo({origin.x * scaleFactor, origin.y * scaleFactor});
    scale = {scaleFactor / 2, scaleFactor / 2};
}

bool ClipLoader::open(const std::filesystem::path& file) {
    try {
        std::ifstream json(file);
        clip_ = readClip(json, context_.media);
    } catch (const std::exception&) {
        // Its place stays empty and the screen works without it. The tool clip_sheet tells why.
        return false;
    }
    crop = clip_->crop;
    for (const Figure& figure : clip_->figures)
        add(puppets_.emplace_back(figure, context_.media));
    played_ = {};
    showFrame(1);
    playing_ = schedule_.eachFrame([this] { return advance(); });
    return true;
}

bool ClipLoader::advance() {
    // At rate 30, two clock frames make one clip frame: played_ 1 gives 0, played_ 2 gives 1.
    // Dividing the whole count keeps rounding from adding up.
    const auto done = (++played_).count() * clip_->rate / framesPerSecond;
    if (!onDisplay() || (!clip_->loop && done >= clip_->frames))
        return false;
    showFrame(static_cast<int>(done % clip_->frames) + 1);
    return true;
}

void ClipLoader::showFrame(int frame) {
    currentFrame_ = frame;
    for (Puppet& puppet : puppets_)
        puppet.pose(frame);
}

void ClipLoader::completeF() {
    schedule_.eachFrame([this] { return onFrame(); });
}

// This job was started after the one that advances the clip, so it runs second in each frame and
// sees the last frame before a loop can wrap.
bool ClipLoader::onFrame() {
    if (currentFrame() == totalFrames())
        stop();
    return playing_.pending();
}

} // namespace tavi
