/*
 * Builds screens by refilling one container, timer: begin empties it and lays the background, and
 * each later layer goes on top, so the order of calls is the order of drawing.
 */
#include "story/slideshow.h"

namespace tavi {

Slideshow::Slideshow(const Context& given, double scX, double scY, Effects::Tuning tuning)
    : Screen(given, scX, scY), effects(schedule, tuning) {
    add(timer);
}

void Slideshow::begin(Sprite& background) {
    timer.clear();
    layer(background, fullScreen());
}

void Slideshow::layer(Sprite& picture, const Rect& box) {
    layOut(picture, box);
    timer.add(picture);
}

void Slideshow::showEmptyRoom() {
    begin(fond2Sprite);
    layer(fenetre6Sprite, {0, 0, 59, 193});
    layer(tv6Sprite, atBottom(288));
}

void Slideshow::dissolveFlash() {
    // Call this after the pictures the flash must hide; whatever is added later stays in front of
    // it.
    layer(fond5Sprite, fullScreen());
    effects.fadeoutSlow(fond5Sprite);
}

void Slideshow::showStrip(Sprite& strip) {
    begin(fond2Sprite);
    layOut(strip, {0, 0, 612, 265});
    bothAnimals.add(strip);
    place(bothAnimals, {0, stripTop});
    timer.add(bothAnimals);
    // The container slides, not the strip: from 0 to the story's bound of -1000 takes 200 frames.
    effects.moveRight3(bothAnimals);
}

} // namespace tavi
