/*
 * Plays the intro as a chain of screens: init shows the first, and each one up to the seventh
 * books its follower through next. The eighth goes on by slides instead, where the end of one
 * starts another, until arrive swaps the poses. The screens share the timer container, the caption
 * field and the flicker count, so each takes over what the one before has left.
 */
#pragma once

#include "display/language.h"
#include "story/slideshow.h"

namespace tavi {

/// The intro story in eight screens. It stays on the last until the shell takes it away.
class Story : public Slideshow {
public:
    Story(const Context& given, double scX, double scY, std::string lang)
        : Slideshow(given, scX, scY, {.fadeinStep = 0.1, .moveRight3Bound = -1000}),
          ln(std::move(lang)) {}

    void init() override;

    // Public because the shell stops it when a tap skips the story; playEffect stops the old sound
    // before it starts another.
    SoundChannel channel2; ///< The effect sound of the current screen.

private:
    void screen2();
    void screen3();
    void screen4();
    void screen5();
    void screen6();
    void screen7();
    void screen8();

    // Screens 2 and 4 differ only in their words. It resets the flicker count, so the glow starts
    // with its hard phase both times.
    void showTelevision(const Translations& text);
    void makeEntrance();
    // Lines up the two braking poses with where the slide really ended, which may be past its
    // bound, then shows one for 50 ms before the other.
    void arrive();
    void playEffect(std::string file, int loops = 0);
    // Starts the text at alpha 0 and fades it in after the delay, so that delay has to be shorter
    // than the screen's own.
    void addCaption(const Translations& text, const Rect& box,
                    std::chrono::milliseconds fadeIn = std::chrono::milliseconds{500});
    // Keeps the delay in myInterval, which is what lets a skip stop the story.
    void next(std::chrono::milliseconds delay, void (Story::*screen)());

    const std::string ln;
    TextField caption;
    Sprite nuagesSprite = sprite("story/nuages.png");
    Sprite plaineSprite = sprite("story/plaine.png");
    Sprite chateauSprite = sprite("story/chateau.png");
    Sprite fenetre2Sprite = sprite("story/fenetre2.png");
    Sprite tv2Sprite = sprite("story/tv2.png");
    Sprite tvLum2Sprite = sprite("story/tvLum2.png");
    Sprite tavi2Sprite = sprite("story/tavi2.png");
    Sprite animaux2Sprite = sprite("story/animaux2.png");
    Sprite singe3offSprite = sprite("story/singe3on.png");
    Sprite nuage5Sprite = sprite("story/nuage5.png");
    Sprite eclair5Sprite = sprite("story/eclair5.png");
    Sprite nuage5bSprite = sprite("story/nuage5b.png");
    Sprite plaine5Sprite = sprite("story/plaine5.png");
    Sprite chateau5Sprite = sprite("story/chateau5.png");
    // Both smoke pictures serve twice: fadeAndSmall shrinks and fades them on screen 6, so screen
    // 8 sets scale and alpha again before it reuses them.
    Sprite fumeeSprite = sprite("story/fumee.png");
    Sprite fumee2Sprite = sprite("story/fumee2.png");
    Sprite tv7Sprite = sprite("story/tv7.png");
    Sprite tv7aOffSprite = sprite("story/tvOff7a.png");
    Sprite tv7OffSprite = sprite("story/tvOff7.png");
    Sprite lueur7Sprite = sprite("story/lueur7.png");
    Sprite commande7Sprite = sprite("story/commande7.png");
    Sprite fond8Sprite = sprite("story/fond8.png");
    Sprite commande8Sprite = sprite("story/commande8.png");
    Sprite tavi8Sprite = sprite("story/tavi8.png");
    Sprite tavi8aSprite = sprite("story/tavi8a.png");
    Sprite tavi8bSprite = sprite("story/tavi8b.png");
    Sprite tavi8cSprite = sprite("story/tavi8c.png");
};

} // namespace tavi
