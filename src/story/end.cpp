/*
 * Plays the ending as a chain of delays, each step setting the next in myInterval, so cancelling
 * that one task halts the chain wherever it stands. The pictures are stacked in the timer
 * container, and the last screen adds two clips to it.
 */
#include "story/end.h"

namespace tavi {

using namespace std::chrono_literals;

void End::init() {
    channel3 = sound("endWina.mp3").play(trans);
    showEmptyRoom();
    myInterval = schedule.after(3000ms, [this] { screen2(); });
}

void End::screen2() {
    showEmptyRoom();
    layer(taviEndCasseSprite, atBottom(315));
    dissolveFlash();
    myInterval = schedule.after(3000ms, [this] { screen3(); });
}

void End::screen3() {
    showStrip(endPetSprite);
    layer(fondSprite, fullScreen());
    fondSprite.alpha = 0;
    // The backdrop already lies over the strip but is transparent, so the strip shows until reveal
    // fades it in.
    myInterval = schedule.after(3700ms, [this] { reveal(); });
}

void End::reveal() {
    effects.startFade(fondSprite);
    channel3 = sound("endWin.mp3").play(trans);
    myInterval = schedule.after(1000ms, [this] { screen4(); });
}

void End::screen4() {
    begin(fondFreeSprite);
    animFin.place({0, screenHeight() - 375}, scaleX);
    panneauFin.place({screenWidth() / 2 - 113, 0}, scaleX);
    timer.add({animFin, panneauFin});
    animFin.playOnce("assets/anim/animFin");
    // This comes 30.2 s into the ending, which leaves the clip under 10 s before the shell's 40 s
    // run out.
    myInterval = schedule.after(19500ms, [this] { panneauFin.playOnce("assets/anim/panneauFin"); });
}

} // namespace tavi
