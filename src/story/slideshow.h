#pragma once

#include "display/screen.h"
#include "story/effects.h"

namespace tavi {

/// What the story and the ending share: screens of layered pictures on a chain of delays, and the
/// room with the television.
class Slideshow : public Screen {
public:
    /// Always covers the display, so a tap anywhere reaches it.
    Container timer;
    SoundChannel channel3; ///< The music.
    /// The delay that leads on: cancelling it ends the show.
    Task myInterval;

protected:
    static constexpr PlayOptions trans{.volume = 0.4};

    Slideshow(const Context& given, double scX, double scY, Effects::Tuning tuning);

    /// Starts a screen on a picture that fills the display.
    void begin(Sprite& background);
    /// Lays a picture over those added before.
    void layer(Sprite& picture, const Rect& box);
    /// A box as wide as the design canvas, standing on the bottom edge of the display.
    Rect atBottom(double height) const { return {0, screenHeight() - height, 320, height}; }

    /// Begins a screen on the room after the lightning struck.
    void showEmptyRoom();
    /// Covers the screen with the flash and lets it dissolve.
    void dissolveFlash();
    /// Begins a screen on which a wide picture passes through the room, this far from the top.
    void showStrip(Sprite& strip);
    static constexpr double stripTop = 150;

    Effects effects;
    Sprite fondSprite = sprite("story/fond.png");
    Sprite fond2Sprite = sprite("story/fond2.png");

private:
    Sprite fond5Sprite = sprite("story/fond5.png");
    Sprite fenetre6Sprite = sprite("story/fenetre6.png");
    Sprite tv6Sprite = sprite("story/tv6.png");
    Container bothAnimals;
};

} // namespace tavi
