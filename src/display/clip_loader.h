#pragma once

#include "display/context.h"
#include "display/puppet.h"
#include "display/schedule.h"

namespace tavi {

/// Shows a clip file. A clip that has left the display stops, so none keeps the program awake.
class ClipLoader : public Container {
public:
    explicit ClipLoader(const Context& context) : context_(context), schedule_(context.clock) {}

    /// Drops the clip it shows. On the next frame the new one starts and `complete` is told, unless
    /// its file is missing or malformed. `path` has no extension.
    void load(std::string_view path, Schedule::Notice complete = {});
    /// Loads a clip and holds it on its last frame, even one that would loop.
    void playOnce(std::string_view path);
    void stop() { playing_.cancel(); }

    /// Puts the clip's origin at a point given in design units, two clip pixels to the unit.
    void place(Point origin, double scaleFactor);

    /// Frames count from 1; both are 0 while there is no clip.
    int currentFrame() const { return currentFrame_; }
    int totalFrames() const { return clip_ ? clip_->frames : 0; }

private:
    bool open(const std::filesystem::path& file);
    bool advance();
    void showFrame(int frame);
    void completeF();
    bool onFrame();

    const Context& context_;
    std::optional<Clip> clip_;
    std::list<Puppet> puppets_;
    int currentFrame_ = 0;
    Frames played_{0};
    Schedule schedule_;
    Task playing_;
};

} // namespace tavi
