#pragma once

#include "display/clip.h"
#include "display/picture.h"

#include <list>

namespace tavi {

/// A figure of a clip as display items. The figure must outlive it.
class Puppet : public Container {
public:
    Puppet(const Figure& figure, const Media& media);

    /// A pose depends on the frame alone, so a stopped clip keeps it.
    void pose(int frame);

private:
    const Figure& figure_;
    std::optional<Picture> picture_;
    std::list<Puppet> limbs_;
};

} // namespace tavi
