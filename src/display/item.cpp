/*
 * Links items into a tree and walks it. Parent and child pointers change together, so either side
 * can be destroyed first. Drawing passes matrix, opacity and crop down from the root, while boxes
 * are measured from the children up.
 */
#include "display/item.h"

#include <algorithm>
#include <cmath>

namespace tavi {

void Item::detach() {
    if (parent_)
        std::erase(parent_->children_, this);
    parent_ = nullptr;
}

bool Item::onDisplay() const {
    return parent_ && parent_->onDisplay();
}

void Item::moveTo(Point position) {
    x = position.x;
    y = position.y;
}

void Item::setSize(Size size) {
    // The content box leaves out the item's own scale, so a second call replaces the first instead
    // of adding to it. An empty box would mean dividing by zero.
    if (const Rect content = contentBox(); !content.empty())
        scale = {size.width / content.width, size.height / content.height};
}

void Item::fade(double step) {
    alpha = std::round((alpha + step) * 100) / 100;
}

Rect Item::bounds() const {
    const Rect content = contentBox();
    return content.empty() ? Rect{} : transform() * content;
}

void Item::onTap(Handler handler) {
    // A fresh pointer each time: Display compares handlers by pointer, so one replaced during a
    // press makes no tap.
    tapHandler_ = std::make_shared<Handler>(std::move(handler));
}

void Item::visit(const Placement& outer, const Visitor& visitor) const {
    if (visible)
        visitContent(
            {outer.matrix * transform(), outer.alpha * std::clamp(alpha, 0.0, 1.0), outer.crop},
            visitor);
}

Matrix Item::transform() const {
    // Read from right to left: the pivot goes to the origin, the item is scaled and turned there,
    // then moved to its place.
    return Matrix::translation({x + pivot.x, y + pivot.y}) * Matrix::rotation(rotation) *
           Matrix::scaling(scale) * Matrix::translation({-pivot.x, -pivot.y});
}

void Container::add(Item& child) {
    // Detaching first keeps a child that is added again from being listed twice.
    child.detach();
    child.parent_ = this;
    children_.push_back(&child);
}

void Container::add(std::initializer_list<std::reference_wrapper<Item>> backToFront) {
    for (Item& child : backToFront)
        add(child);
}

void Container::clear() {
    for (Item* child : children_)
        child->parent_ = nullptr;
    children_.clear();
}

Item* Container::childNamed(std::string_view wanted) const {
    const auto found = std::ranges::find(children_, wanted, &Item::name);
    return found == children_.end() ? nullptr : *found;
}

Rect Container::contentBox() const {
    Rect box;
    for (const Item* child : children_)
        box = unite(box, child->bounds());
    return box;
}

void Container::visitContent(Placement own, const Visitor& visitor) const {
    // The crop becomes an upright box on the screen, and can only narrow the one inherited.
    if (crop)
        own.crop = own.crop ? intersect(*own.crop, own.matrix * *crop) : own.matrix * *crop;
    for (const Item* child : children_)
        child->visit(own, visitor);
}

} // namespace tavi
