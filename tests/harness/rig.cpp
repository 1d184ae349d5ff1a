/*
 * Builds the context that a game runs in from its own clock, display, recorder, media and folder,
 * then turns frames and reports what is drawn. Callers speak in design units and the display in
 * pixels: taps are multiplied by scale on the way in, and boxes divided by it on the way out.
 */
#include "harness/rig.h"

#include "display/screen.h"
#include "platform/device.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tavi {

// scale is declared ahead of canvas and so is ready for it. findStorage looks at storageFolder
// when it is called, so a later change of folder counts from the next call.
Rig::Rig(Size screen)
    : scale(scaleFactor(screen)), canvas{screen.width / scale, screen.height / scale},
      display(screen), context{.clock = clock,
                               .display = display,
                               .loudspeaker = sounds,
                               .media = media,
                               .applicationDirectory = applicationDirectory(),
                               .findStorage = [this] { return storageFolder; },
                               .log =
                                   [this](const std::string& line) {
                                       const std::scoped_lock lock(logLock_);
                                       log.push_back(line);
                                   },
                               .openLink =
                                   [this](const std::string& address) { links.push_back(address); },
                               .wake = [this] { woken_ = true; }} {}

void Rig::frames(Frames count) {
    for (; count > Frames{0}; --count) {
        // Read and cleared in one step, so a wake from another thread is not lost in between.
        // Several before one frame count as one.
        if (woken_.exchange(false))
            clock.wake();
        turnClock();
    }
}

void Rig::tap(Point point) {
    display.press({point.x * scale, point.y * scale});
    display.release({point.x * scale, point.y * scale});
}

std::vector<Seen> Rig::seen() const {
    // Rounded so that tests can compare boxes exactly: 100 pixels at a scale of 3 are 33.33 units.
    const auto units = [this](double pixels) { return std::round(pixels / scale * 100) / 100; };
    std::vector<Seen> all;
    for (const Drawing& drawing : display.scene().drawings) {
        const auto* text = std::get_if<TextLook>(&drawing.look);
        const Rect box = drawing.bounds();
        all.push_back({text ? text->text : std::get<PictureLook>(drawing.look).file,
                       {units(box.x), units(box.y), units(box.width), units(box.height)},
                       drawing.placement.alpha});
    }
    return all;
}

Seen Rig::find(std::string_view what) const {
    const auto all = seen();
    // Of several alike, this finds the one furthest back.
    const auto found = std::ranges::find(all, what, &Seen::what);
    if (found == all.end())
        throw std::runtime_error(std::string(what) + " is not on view");
    return *found;
}

int Rig::count(std::string_view what) const {
    return static_cast<int>(std::ranges::count(seen(), what, &Seen::what));
}

int Rig::timesLogged(std::string_view line) const {
    const std::scoped_lock lock(logLock_);
    return static_cast<int>(std::ranges::count(log, line));
}

const Bitmap& Rig::paint() {
    // Made at the first paint and kept for later ones.
    if (!painter_)
        painter_.emplace(display.size);
    painter_->paint(display.scene());
    return painter_->canvas();
}

} // namespace tavi
