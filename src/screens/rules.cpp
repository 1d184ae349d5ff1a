/*
 * Runs the tutorial as three pages on one screen. Each page method first calls `beginPage`, which
 * drops the work and the items of the page before, then lays out its own sprites and schedules
 * their effects. The turn buttons hold pointers to the page methods, so a page can be entered
 * again and must reset whatever it animates.
 */
#include "screens/rules.h"

#include "engine/rules.h"

namespace tavi {
namespace {

using namespace std::chrono_literals;

/// The path that all three pages show.
constexpr std::array myCombination{Command::haut, Command::droite, Command::droite};

// The order is English, German, Dutch, French, as in the fields of `Translations`.
constexpr Translations firstText{"1 : Observe", "1 : Suchen", "1 : Kijk", "1 : Observez"};
constexpr Translations secondText{"2 : Reproduce", "2 : Reproduzieren", "2 : Reproduceren",
                                  "2 : Reproduisez"};
constexpr std::string_view go = "3 : Go Tavi Go !";
constexpr Translations thirdText{go, go, go, go};

// Steps 0, 1 and 2 come at 1000, 1500 and 2000 ms. Arrows and taps both use it, so they appear
// together on the second page.
std::chrono::milliseconds revealTime(std::size_t step) {
    return 1000ms + 500ms * step;
}

} // namespace

void Rules::init() {
    timer.y = iphone5s;
    add(timer);
    screen1();
}

void Rules::screen1() {
    beginPage(nullptr, &Rules::screen2);
    layOut(rules1Sprite, centred(30, {233, 233}));
    timer.add(rules1Sprite);
    addArrows({{{69, 135}, {97, 110}, {154, 110}}});
    addCaption(268, 30, firstText);
}

void Rules::screen2() {
    beginPage(&Rules::screen1, &Rules::screenLast);
    const Rect pad = centred(64, {147, 175});
    layOut(rules2Sprite, pad);
    timer.add(rules2Sprite);

    Rect square = centred(20, {39, 39});
    // Starting 49 left of the centre and moving on by 49 puts the middle one of the three squares
    // at the centre.
    square.x -= 49;
    for (std::size_t i = 0; i < myCombination.size(); ++i, square.x += 49) {
        const Point key = myCombination[i] == Command::haut ? Point{70, 52} : Point{90, 72};
        layOut(carres2Sprites[i], square);
        layOut(tapSprites[i], {pad.x + key.x, pad.y + key.y, 10, 10});
        tapSprites[i].alpha = 0;
        timer.add({carres2Sprites[i], tapSprites[i]});
        schedule.after(revealTime(i), [this, i] { fadeInOut(tapSprites[i]); });
    }
    addArrows({{{104, 28}, {152, 32}, {200, 32}}});
    addCaption(239, 50, secondText);
}

void Rules::screenLast() {
    beginPage(&Rules::screen2, nullptr);
    layOut(rules3Sprite, centred(30, {233, 233}));
    layOut(chat3Sprite, {172, 108, 40, 28});
    layOut(tavi3Sprite, {58, 157, 40, 34});
    timer.add({rules3Sprite, chat3Sprite, tavi3Sprite});
    addCaption(268, 30, thirdText);

    // Without this reset a second visit would begin at 3, and `at` in `playTaviGo` would throw.
    moveDid = 0;
    schedule.repeat(500ms, myCombination.size(), [this] { playTaviGo(); });
}

void Rules::beginPage(Page back, Page next) {
    // Comes first, or bips and fades still waiting from the page before would play on this one.
    schedule.cancelAll();
    timer.clear();
    const Rect panel = centred(screenHeight() - 105 - pixels(iphone5s), {209, 85});
    const auto addButton = [&](Sprite& button, double left) {
        layOut(button, {panel.x + left, panel.y + 47, 53, 25});
        timer.add(button);
    };
    const auto addTurn = [&](Sprite& button, double left, Page page) {
        if (!page)
            return;
        addButton(button, left);
        button.onTap([this, page] {
            bip();
            (this->*page)();
        });
    };
    layOut(commandRulesSprite, panel);
    timer.add(commandRulesSprite);
    addButton(menuRulesSprite, 12);
    addTurn(menuBackSprite, 80, back);
    addTurn(menuNextSprite, 144, next);
}

void Rules::addCaption(double top, double height, const Translations& text) {
    layOut(caption, centred(top, {200, height}), {.size = 15, .leading = -2}, text.in(ln));
    caption.alpha = 0;
    timer.add(caption);
    schedule.after(500ms, [this] { startFade(caption); });
}

void Rules::addArrows(const std::array<Point, 3>& corners) {
    for (std::size_t i = 0; i < myCombination.size(); ++i) {
        const Size size = myCombination[i] == Command::haut ? Size{15, 20} : Size{20, 15};
        layOut(arrowSprites[i], {corners[i].x, corners[i].y, size.width, size.height});
        arrowSprites[i].alpha = 0;
        timer.add(arrowSprites[i]);
        schedule.after(revealTime(i), [this, i] {
            bip();
            startFade(arrowSprites[i]);
        });
    }
}

void Rules::playTaviGo() {
    const Command command = myCombination.at(moveDid++);
    // Read when the step begins, so each step sets out from where the sprite then stands.
    const Point initial{tavi3Sprite.x, tavi3Sprite.y};
    const Point distance{across(command) * 57 * scaleX, down(command) * 60 * scaleY};
    schedule.eachFrame([this, initial, distance, currentFrameCount = 0]() mutable {
        // Reckoned from the start and not added up frame by frame, so the last frame has `done` at
        // exactly 1 and lands on the full distance.
        const double done = 1.0 * ++currentFrameCount / totalFrameCount;
        tavi3Sprite.moveTo({initial.x + distance.x * done, initial.y + distance.y * done});
        return currentFrameCount < totalFrameCount;
    });
}

void Rules::startFade(Item& item) {
    schedule.effect(item, "fadein", fading(item, 0.1));
}

void Rules::fadeInOut(Item& item) {
    // From alpha 0, four frames climb to 1, the fifth sets `fadeEnd` and the eighth is back at 0
    // and ends it. The flag has to stay set, or the fade would turn upwards again at 0.75.
    schedule.eachFrame([&item, fadeEnd = false]() mutable {
        fadeEnd = fadeEnd || item.alpha >= 1;
        item.fade(fadeEnd ? -0.25 : 0.25);
        return item.alpha > 0;
    });
}

void Rules::bip() {
    // Cuts off a bip that still sounds, so that two never overlap.
    channel2.stop();
    channel2 = bipSound.play();
}

} // namespace tavi
