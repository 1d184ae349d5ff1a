/*
 * Builds display items from a figure and its limbs, with the picture beneath the limbs, and poses
 * them all for a given frame.
 */
#include "display/puppet.h"

namespace tavi {

Puppet::Puppet(const Figure& figure, const Media& media) : figure_(figure) {
    name = figure.name;
    pivot = figure.pivot;
    if (!figure.picture.empty()) {
        add(picture_.emplace(media, figure.picture, Sampling::gliding));
        picture_->setSize(figure.size);
    }
    for (const Figure& limb : figure.figures)
        add(limbs_.emplace_back(limb, media));
}

void Puppet::pose(int frame) {
    visible = frame >= figure_.first && frame <= figure_.last;
    // With a cycle of 8, frame 8 stays 8 and frame 9 becomes 1. Visibility and the limbs go by the
    // clip's frame, not this one.
    const int own = figure_.cycle > 0 ? (frame - 1) % figure_.cycle + 1 : frame;
    moveTo({figure_.at.x + figure_.x.at(own), figure_.at.y + figure_.y.at(own)});
    rotation = figure_.angle.at(own);
    const double both = figure_.scale.at(own);
    scale = {both * figure_.scaleX.at(own), both * figure_.scaleY.at(own)};
    alpha = figure_.opacity.at(own);
    for (Puppet& limb : limbs_)
        limb.pose(frame);
}

} // namespace tavi
