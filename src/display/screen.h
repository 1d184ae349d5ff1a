#pragma once

#include "display/context.h"
#include "display/picture.h"
#include "display/schedule.h"
#include "display/text_field.h"

namespace tavi {

/// Pixels to the design unit: the most at which the 320 x 480 design canvas fits the screen.
double scaleFactor(Size screen);

/// What fills the display at one time. Its layout helpers take design units.
class Screen : public Container {
public:
    /// Lays the screen out, once it is on the display.
    virtual void init() = 0;

    bool pending() const { return schedule.pending(); }

protected:
    Screen(const Context& given, double scX, double scY)
        : context(given), scaleX(scX), scaleY(scY), schedule(given.clock) {}

    Sprite sprite(std::string file, Sampling sampling = Sampling::smooth) const {
        return {context.media, std::move(file), sampling};
    }
    Sound sound(std::string file) const { return {context.loudspeaker, std::move(file)}; }

    /// The full screen: at least the design canvas, with room to spare on one side.
    double screenWidth() const { return context.display.size.width / scaleX; }
    double screenHeight() const { return context.display.size.height / scaleY; }
    Rect fullScreen() const { return {0, 0, screenWidth(), screenHeight()}; }
    /// A box at height `top`, midway between the sides of the full screen.
    Rect centred(double top, Size size) const;
    /// A box in the middle of the full screen.
    Rect centred(Size size) const { return centred((screenHeight() - size.height) / 2, size); }
    /// A distance that does not grow with the screen.
    double pixels(double count) const { return count / scaleY; }

    void place(Item& item, Point position) const;
    /// Stretches `item` to `box`.
    void layOut(Item& item, const Rect& box) const;
    /// A text field is not stretched: it gets the box to set its text in.
    void layOut(TextField& field, const Rect& box, TextFormat format, std::string_view text) const;
    /// Puts a shared picture into a wrapper and stretches the wrapper to `box`.
    void show(Container& wrapper, Picture& picture, const Rect& box) const;

    const Context& context;
    const double scaleX, scaleY; ///< The scale factor. The screen itself is never scaled.
    Schedule schedule;
};

} // namespace tavi
