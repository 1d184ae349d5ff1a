/*
 * Takes a stage from its construction to its first phase: init() starts the ambiance, then plays
 * the intro if there is one or goes straight to memorising. Each phase begins with enter(), which
 * must come before anything is added to `timer`, since it empties that container.
 */
#include "engine/level_stage.h"

namespace tavi {

using namespace std::chrono_literals;

LevelStage::LevelStage(const Context& given, double scX, double scY, double alignPlus,
                       std::string lang, AssetBundle& bundle, const StageData& data,
                       Progress& saved)
    : Screen(given, scX, scY), iphone5s(alignPlus), ln(std::move(lang)), asset(bundle), stage(data),
      progress(saved) {
    add(timer);
}

void LevelStage::init() {
    startAmbiance();
    if (stage.introClip.empty())
        first();
    else
        intro();
}

void LevelStage::enter(StagePhase phase) {
    phase_ = phase;
    timer.clear();
}

void LevelStage::startAmbiance() {
    // The play is kept as "channel2" so that winner() and loser() can stop it.
    asset.set("channel2",
              asset.sound("ambianceSound").play({.loops = 1, .volume = asset.volume("trans")}));
}

void LevelStage::intro() {
    enter(StagePhase::Intro);
    ClipLoader& loader = asset.loader("myurlDebut");
    loader.playOnce(asset.path("urlDebut"));
    showClip(loader, journeyClipBox, pixels(100));
    schedule.after(2000ms, [this] { first(); });
}

void LevelStage::showClip(ClipLoader& loader, Size box, double raise) {
    const Rect middle = centred(box);
    // `raise` is in design units and moves the clip up from the middle.
    loader.place({middle.x, middle.y - raise}, scaleX);
    timer.add(loader);
}

} // namespace tavi
