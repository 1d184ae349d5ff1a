#pragma once

#include "display/item.h"

#include <algorithm>

namespace tavi {

/// Lines of text, parted by "\n". They never wrap: a text too wide for the field is set smaller.
class TextField : public Item {
public:
    std::string text;
    TextFormat format;
    Size box; ///< The field grows downwards when its lines need more.

protected:
    Rect contentBox() const override {
        const auto breaks = static_cast<double>(std::ranges::count(text, '\n'));
        const double needed = format.lineHeight() + breaks * (format.lineHeight() + format.leading);
        return {0, 0, box.width, std::max(box.height, needed)};
    }

    void visitContent(Placement own, const Visitor& visitor) const override {
        visitor(*this, {TextLook{text, format}, {box.width, contentBox().height}, own});
    }
};

} // namespace tavi
