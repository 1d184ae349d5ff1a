#include "display/display.h"

namespace tavi {

Scene Display::scene() const {
    Scene scene{backgroundColour, {}};
    visit({}, [&](const Item&, Drawing drawing) {
        if (drawing.placement.alpha > 0)
            scene.drawings.push_back(std::move(drawing));
    });
    return scene;
}

void Display::press(Point point, Pointer pointer) {
    const auto handlers = handlersAt(point);
    pressed_[pointer] = handlers.empty() ? nullptr : handlers.front();
}

void Display::release(Point point, Pointer pointer) {
    // A button is known by its handler, not by the picture under the finger: a finger may slip
    // from a tile's number to its picture, and a clip moves while it is held.
    const auto pressed = pressed_[pointer].lock();
    pressed_.erase(pointer);
    const auto handlers = handlersAt(point);
    if (!handlers.empty() && handlers.front() == pressed)
        for (const auto& handler : handlers)
            (*handler)();
}

std::vector<std::shared_ptr<Item::Handler>> Display::handlersAt(Point point) const {
    const Item* topmost = nullptr;
    visit({}, [&](const Item& item, const Drawing& drawing) {
        if (drawing.bounds().contains(point))
            topmost = &item;
    });
    std::vector<std::shared_ptr<Handler>> handlers;
    for (const Item* item = topmost; item; item = item->parent())
        if (item->tapHandler())
            handlers.push_back(item->tapHandler());
    return handlers;
}

} // namespace tavi
