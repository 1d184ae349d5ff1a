/*
 * Puts words to the moment a frame was drawn and keeps the slowest frames with those words.
 * Whereabouts::follow has to run in each frame before describe, because it notes when the current
 * screen came; SlowestFrames::add then calls for the description only if it keeps the frame.
 */
#include "slowest_frames.h"

#include "screens/credits.h"
#include "screens/first_menu.h"
#include "screens/full.h"
#include "screens/level.h"
#include "screens/menu_principal.h"
#include "screens/rules.h"
#include "screens/stage.h"
#include "story/end.h"
#include "story/story.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace tavi {
namespace {

const char* phaseName(StagePhase phase) {
    switch (phase) {
    case StagePhase::Intro:
        return "intro";
    case StagePhase::Memorise:
        return "board";
    case StagePhase::CommandEntry:
        return "pad";
    case StagePhase::Playback:
        return "playback";
    case StagePhase::Won:
        return "won";
    case StagePhase::Lost:
        return "lost";
    }
    // Reached only by a value that is none of the cases above.
    return "?";
}

} // namespace

void Whereabouts::follow() {
    const Screen* current = &game_.shell->screens().current();
    // Only addresses are compared. shown_ starts as null, so the first call always starts the
    // time.
    if (current != shown_) {
        shown_ = current;
        since_ = game_.clock.now();
    }
}

std::string Whereabouts::describe() const {
    std::ostringstream words;
    words << "pass " << pass << ", " << screen() << ", " << std::fixed << std::setprecision(2)
          << std::chrono::duration<double>(game_.clock.now() - since_).count() << " s in";
    return words.str();
}

std::string Whereabouts::screen() const {
    const std::string ofStage = std::to_string(world) + '.' + std::to_string(stage);
    // The phase is asked for only once the screen is known to be a LevelStage.
    if (game_.on<LevelStage>())
        return "stage " + ofStage + ' ' + phaseName(game_.phase());
    if (game_.on<Stage>())
        return "stages of world " + std::to_string(world);
    const std::pair<bool, const char*> others[] = {
        {game_.on<FirstMenu>(), "splash"},        {game_.on<Story>(), "story"},
        {game_.on<MenuPrincipal>(), "main menu"}, {game_.on<Rules>(), "tutorial"},
        {game_.on<Credits>(), "credits"},         {game_.on<Level>(), "world select"},
        {game_.on<Full>(), "closing screen"},     {game_.on<End>(), "ending"},
    };
    // The first true entry wins; with none, the search ends at std::end.
    const auto found = std::ranges::find(others, true, &std::pair<bool, const char*>::first);
    return found != std::end(others) ? found->second : "another screen";
}

void SlowestFrames::add(Milliseconds time, const std::function<std::string()>& where) {
    // A tie with the last frame of a full list is dropped, so the earlier one stays.
    if (frames_.size() == count_ && time <= frames_.back().first)
        return;
    if (frames_.size() == count_)
        frames_.pop_back();
    // Searched after the pop, which could invalidate the position. With 9, 7, 6 kept, a new 7 goes
    // before the 6, behind its equal.
    const auto after =
        std::ranges::find_if(frames_, [time](const auto& frame) { return frame.first < time; });
    frames_.emplace(after, time, where());
}

void SlowestFrames::print(std::ostream& out) const {
    // setw holds for one value, but fixed and the single decimal stay set on the stream for
    // whatever the caller prints next.
    for (const auto& [time, where] : frames_)
        out << std::fixed << std::setprecision(1) << std::setw(8) << time.count() << " ms  "
            << where << '\n';
}

} // namespace tavi
