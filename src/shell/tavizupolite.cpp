#include "shell/tavizupolite.h"

#include "engine/level_stage.h"
#include "screens/first_menu.h"
#include "screens/full.h"
#include "screens/level.h"
#include "screens/menu_principal.h"
#include "screens/rules.h"
#include "screens/stage.h"
#include "shell/bundles.h"
#include "story/end.h"
#include "story/story.h"
#include "worlds/worlds.h"

namespace tavi {

using namespace std::chrono_literals;

namespace {

/// How long a quit waits for another program that holds the progress file. One that only glances
/// at it, as another copy of the game does, is gone well within that.
constexpr auto othersPatienceAtQuit = 250ms;

/// How long a quit lets our own writing go on: the first copy, the write under way and the wins
/// kept behind it. On an exFAT drive through FUSE a commit took about 16 writes, and on a device
/// that took 2 s a write the first copy took 18 to 20 s and a first start with one win ended after
/// 26 to 30 s, which half a minute would cut short. This leaves room for that and a win more, and a
/// shutdown waits 90 s before it kills what is left.
constexpr auto ownWritingAtQuit = 45s;

} // namespace

Tavizupolite::Tavizupolite(const Context& given, std::string languageCode)
    : context(given), lang(std::move(languageCode)), myScaleX(scaleFactor(given.display.size)),
      myScaleY(myScaleX), progress(given.findStorage, given.log, given.wake),
      bundles_(makeBundles(given)), imgCredits{.fond{given.media, "credits/fond.png"},
                                               .btnBack{given.media, "menu/boutonBack.png"},
                                               .logo{given.media, "credits/logo.png"}},
      bgImg(given.media, "shell/back.jpg"), menuSound(given.loudspeaker, "menu.mp3"),
      clickSound(given.loudspeaker, "click.mp3"), screens_(given), schedule_(given.clock) {
    progress.seeDbCreated(context.applicationDirectory);
    bgImg.setSize(context.display.size);
    context.display.add({container, bgImg});
    show<FirstMenu>();
    schedule_.after(2000ms, [this] { goToStory(); });
}

bool Tavizupolite::handleQuit() {
    context.loudspeaker.stopAll();
    const std::vector<UnlockTarget> lost =
        progress.writeUnwritten(othersPatienceAtQuit, ownWritingAtQuit);
    if (lost.empty())
        return true;
    std::string names;
    for (const UnlockTarget& win : lost)
        names.append(names.empty() ? "" : ", ").append(nameOf(win));
    context.log("tavizupo: quitting lost the wins that open " + names);
    return false;
}

void Tavizupolite::goToStory() {
    // Silent as a rule; only an ending entered and left on the splash can have started the music.
    channel2.stop();
    Story& ecranHistory = show<Story>(lang);
    ecranHistory.timer.onTap([this, &ecranHistory] {
        ecranHistory.channel2.stop();
        skip(ecranHistory);
    });
    myInterval = schedule_.after(34000ms, [this] { goToMenu2(); });
}

void Tavizupolite::goToEnd() {
    // The mark stays, so an ending leaves the menus silent until a stage is played. Any other delay
    // of the shell runs on.
    channel2.stop();
    End& ecranEnd = show<End>();
    ecranEnd.timer.onTap([this, &ecranEnd] { skip(ecranEnd); });
    myInterval = schedule_.after(40000ms, [this] { goToMenu2(); });
}

void Tavizupolite::skip(Slideshow& slideshow) {
    slideshow.channel3.stop();
    slideshow.myInterval.cancel();
    myInterval.cancel();
    goToMenu2();
}

void Tavizupolite::goToMenu() {
    clickSound.play();
    goToMenu2();
}

void Tavizupolite::goToMenu2() {
    startMusicIfIdle();
    MenuPrincipal& menu = show<MenuPrincipal>(iphone5AlignTop);
    menu.layerStart.onTap([this] { goToLevels(); });
    menu.layerRules.onTap([this] { goToRules(); });
    menu.layerCredit.onTap([this] { goToCredit(); });
}

void Tavizupolite::goToLevels() {
    clickSound.play();
    startMusicIfIdle();
    Level& worlds = show<Level>(iphone5AlignTop, progress);
    for (int world = 1; world <= worldCount; ++world)
        worlds.layerNivOn(world).onTap([this, world] { goToStages(world); });
    worlds.btnBackS.onTap([this] { goToMenu(); });
}

void Tavizupolite::goToStages(int world) {
    clickSound.play();
    startMusicIfIdle();
    Stage& stages = show<Stage>(iphone5AlignTop, progress, world);
    for (int stage = 1; stage <= stagesPerWorld; ++stage)
        stages.layerNivOn(stage).onTap([this, world, stage] { goToLevel(world, stage); });
    stages.btnBackS.onTap([this] { goToLevels(); });
}

void Tavizupolite::goToLevel(int world, int stage) {
    stopMusic();
    const StageData& data = stageData(world, stage);
    LevelStage& level =
        show<LevelStage>(iphone5AlignTop, lang, bundles_.at(data.bundleName), data, progress);
    level.goToMenuSprite.onTap([this] { goToMenu(); });
    level.nextSprite.onTap([this, &data] {
        if (!data.closesWorld())
            goToStages(data.worldNumber);
        else if (data.worldNumber < worldCount)
            goToLevels();
        else
            goToFull();
    });
}

void Tavizupolite::goToFull() {
    stopMusic();
    show<Full>(iphone5AlignTop, lang).goToMenuSprite.onTap([this] { goToMenu(); });
}

void Tavizupolite::goToRules() {
    startMusicIfIdle();
    show<Rules>(iphone5AlignTop, lang).menuRulesSprite.onTap([this] { goToMenu(); });
}

void Tavizupolite::goToCredit() {
    startMusicIfIdle();
    Credits& credits = show<Credits>(imgCredits);
    credits.fondSprite.onTap([this] { goToMenu2(); });
    credits.btnBackS.onTap([this] { goToMenu2(); });
}

void Tavizupolite::startMusicIfIdle() {
    if (!isPlaying)
        channel2 = menuSound.play({.loops = 999, .volume = 0.4});
    isPlaying = true;
}

void Tavizupolite::stopMusic() {
    channel2.stop();
    isPlaying = false;
}

} // namespace tavi
