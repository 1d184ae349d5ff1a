/*
 * Turns positions and boxes in design units into pixels by multiplying them with the screen's
 * scale factors. Items are stretched to their box, while a text field keeps its own box and has
 * its type size and leading scaled instead.
 */
#include "display/screen.h"

#include <algorithm>

namespace tavi {

double scaleFactor(Size screen) {
    // A screen of 640 x 1136 gives the smaller of 2 and 2.37, so 2: the width is filled and the
    // full screen is 568 units high.
    return std::min(screen.width / 320, screen.height / 480);
}

Rect Screen::centred(double top, Size size) const {
    return {(screenWidth() - size.width) / 2, top, size.width, size.height};
}

void Screen::place(Item& item, Point position) const {
    item.moveTo({position.x * scaleX, position.y * scaleY});
}

void Screen::layOut(Item& item, const Rect& box) const {
    place(item, {box.x, box.y});
    item.setSize({box.width * scaleX, box.height * scaleY});
}

void Screen::layOut(TextField& field, const Rect& box, TextFormat format,
                    std::string_view text) const {
    place(field, {box.x, box.y});
    field.box = {box.width * scaleX, box.height * scaleY};
    format.size *= scaleY;
    format.leading *= scaleY;
    field.format = format;
    field.text = text;
}

void Screen::show(Container& wrapper, Picture& picture, const Rect& box) const {
    wrapper.add(picture);
    layOut(wrapper, box);
}

} // namespace tavi
