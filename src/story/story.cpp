#include "story/story.h"

#include "story/captions.h"

#include <algorithm>

namespace tavi {

using namespace std::chrono_literals;

// A stormy night.
void Story::init() {
    channel3 = sound("history.mp3").play(trans);
    playEffect("orage.mp3");
    begin(fondSprite);
    layer(nuagesSprite, centred(0, {500, 52}));
    layer(plaineSprite, centred(screenHeight() - 81, {500, 81}));
    layer(chateauSprite, centred(screenHeight() - 232, {235, 222}));
    addCaption(firstText, centred(screenHeight() / 2 - 25 - pixels(100), {200, 50}), 2000ms);
    schedule.after(4000ms, [this] { effects.stopFade(caption); });
    effects.moveLeft(nuagesSprite);
    next(5000ms, &Story::screen2);
}

// Tavi watches her favourite show...
void Story::screen2() {
    playEffect("tv.mp3");
    showTelevision(secondText);
    next(3000ms, &Story::screen3);
}

// ...with her little prisoners...
void Story::screen3() {
    effects.counter = 0;
    showStrip(singe3offSprite);
    // The words keep to the middle of the screen, but never come down on the rings of the cages
    // that pass under them, 107 units into the strip: their two lines take 33 units, with 7 to
    // spare.
    const double overTheCages = stripTop + 107 - 40;
    addCaption(animauxText, centred(std::min(screenHeight() / 2 - 155, overTheCages), {200, 50}));
    next(4700ms, &Story::screen4);
}

// ...when suddenly...
void Story::screen4() {
    showTelevision(fourthText);
    next(2700ms, &Story::screen5);
}

// ...lightning strikes.
void Story::screen5() {
    playEffect("foudre.mp3");
    begin(fondSprite);
    layer(nuage5Sprite, centred(0, {500, 128}));
    layer(eclair5Sprite, {screenWidth() / 2 - 80, pixels(50), 80, 267});
    layer(nuage5bSprite, centred(0, {500, 128}));
    layer(plaine5Sprite, atBottom(158));
    layer(chateau5Sprite, atBottom(158));
    effects.moveLeft(nuage5Sprite);
    effects.moveLeft2(nuage5bSprite);
    eclair5Sprite.alpha = 0;
    for (auto flash = 300ms; flash <= 1100ms; flash += 100ms)
        schedule.after(flash, [this] { effects.startFade2(eclair5Sprite); });
    next(1200ms, &Story::screen6);
}

// They are all gone...
void Story::screen6() {
    showEmptyRoom();
    const Point smoke{screenWidth() / 2 + 18, screenHeight() - 288};
    layer(fumeeSprite, {smoke.x, smoke.y + pixels(200), 44, 46});
    layer(fumee2Sprite, {smoke.x, smoke.y + pixels(100), 30, 32});
    dissolveFlash();
    addCaption(sixthText, centred(100, {220, 50}));
    effects.fadeAndSmall(fumee2Sprite);
    effects.fadeAndSmall(fumeeSprite);
    next(3000ms, &Story::screen7);
}

// ...into the television.
void Story::screen7() {
    playEffect("taviapparait.mp3");
    effects.counter = 0;
    begin(fond2Sprite);
    for (Sprite* television : {&tv7Sprite, &tv7aOffSprite, &tv7OffSprite})
        layer(*television, {0, 0, 320, 350});
    layer(lueur7Sprite, atBottom(293));
    layer(commande7Sprite, atBottom(293));
    addCaption(seventhText, centred(screenHeight() - 50, {220, 50}));
    schedule.after(500ms, [this] { effects.scaleToNull(tv7OffSprite); });
    schedule.after(900ms, [this] { effects.scaleToNull(tv7aOffSprite); });
    next(4000ms, &Story::screen8);
}

// The player takes the remote control.
void Story::screen8() {
    playEffect("roue.mp3", 2);
    begin(fond8Sprite);
    const double remoteTop = screenHeight() - 200 - pixels(30);
    layer(commande8Sprite, centred(remoteTop, {110, 200}));
    layer(tavi8Sprite, {-108, 30, 108, 146});
    for (Sprite* pose : {&tavi8aSprite, &tavi8bSprite, &tavi8cSprite})
        layer(*pose, {screenWidth() + 108, 30, 108, 146});
    tavi8bSprite.visible = tavi8cSprite.visible = false;

    place(fumee2Sprite, {150, 50});
    place(fumeeSprite, {160, 80});
    for (Sprite* smoke : {&fumee2Sprite, &fumeeSprite}) {
        smoke->scale = {0.7, 0.7};
        smoke->alpha = 1;
        smoke->visible = false;
        timer.add(*smoke);
    }
    // The words lie in the open sky between the backdrop's upper islands and its middle row, which
    // stretch with the screen while the words keep their size, a little above the middle of that
    // sky (219 of the backdrop's 480) so that on the smallest screen the last line clears the
    // circus's flag.
    const double skyBetweenIslands = screenHeight() * 219 / 480;
    addCaption(lastText, centred(skyBetweenIslands - 34, {250, 100}));
    makeEntrance();
}

void Story::showTelevision(const Translations& text) {
    begin(fond2Sprite);
    layer(fenetre2Sprite, centred(pixels(50), {50, 173}));
    layer(tv2Sprite, atBottom(226));
    layer(tvLum2Sprite, atBottom(226));
    layer(tavi2Sprite, atBottom(275));
    layer(animaux2Sprite, {0, screenHeight() - 150, 71, 150});
    addCaption(text, centred(100, {200, 50}));
    tvLum2Sprite.alpha = 1;
    effects.counter = 0;
    effects.fadeInOut(tvLum2Sprite);
}

/// Tavi races past, races back, and comes in a third time to stop.
void Story::makeEntrance() {
    effects.slide(tavi8Sprite, "moveLeft3", 50, 1000, [this] {
        effects.slide(tavi8aSprite, "moveRight4", -50, -1000, [this] {
            tavi8Sprite.x = -108 * scaleX;
            const double stop = (screenWidth() / 2 - 129) * scaleX;
            effects.slide(tavi8Sprite, "moveLeftToMiddle", 50, stop, [this] { arrive(); });
        });
    });
}

void Story::arrive() {
    tavi8cSprite.x = tavi8Sprite.x + 25 * scaleX;
    tavi8bSprite.x = tavi8Sprite.x + 50 * scaleX;
    tavi8Sprite.visible = false;
    tavi8cSprite.visible = fumeeSprite.visible = fumee2Sprite.visible = true;
    effects.fadeAndSmall(fumee2Sprite);
    effects.fadeAndSmall(fumeeSprite);
    myInterval = schedule.after(50ms, [this] {
        tavi8cSprite.visible = false;
        tavi8bSprite.visible = true;
    });
}

void Story::playEffect(std::string file, int loops) {
    channel2.stop();
    channel2 = sound(std::move(file)).play({.loops = loops, .volume = trans.volume});
}

void Story::addCaption(const Translations& text, const Rect& box,
                       std::chrono::milliseconds fadeIn) {
    layOut(caption, box, {.size = 15, .leading = -2}, text.in(ln));
    caption.alpha = 0;
    timer.add(caption);
    schedule.after(fadeIn, [this] { effects.startFade(caption); });
}

void Story::next(std::chrono::milliseconds delay, void (Story::*screen)()) {
    myInterval = schedule.after(delay, [this, screen] { (this->*screen)(); });
}

} // namespace tavi
