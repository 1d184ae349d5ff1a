#pragma once

#include "display/display.h"
#include "platform/pictures/painter.h"

#include <chrono>
#include <memory>
#include <optional>

namespace tavi {

struct Input {
    enum class Kind { press, release, deactivate, quit, wake };

    Kind kind;
    Point point = {}; ///< Of a press or release, on the device's screen.
    Display::Pointer pointer = Display::mouse;
};

/// The device's screen: the whole of an upright display, or an upright window on a wide one.
class Window {
public:
    Window();
    ~Window();

    /// In real pixels, and fixed from the start. In a window that is sized from outside, the screen
    /// is shown as large as fits, and taps are taken to where they land on it.
    Size size() const;

    /// Does nothing, and says false, when the scene is the one already shown.
    bool show(Scene scene);

    /// Sleeps until something happens or `limit` has passed.
    void wait(std::optional<std::chrono::milliseconds> limit);
    std::optional<Input> nextInput();

private:
    struct Handles;

    /// From a point in the window's pixels.
    Point onScreen(double x, double y) const;
    /// From a finger's place, as a share of the window's width and height.
    Point touched(double x, double y) const;
    /// From the mouse's place, in the window's own units.
    Point clicked(int x, int y) const;

    std::unique_ptr<Handles> sdl_;
    Painter painter_;
    bool uncovered_ = false;
};

/// Ends a window's wait() from any thread, with an input of the kind `wake`.
void wakeWindow();

} // namespace tavi
