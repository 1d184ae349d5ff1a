#pragma once

#include "engine/level_stage.h"
#include "harness/rig.h"
#include "shell/tavizupolite.h"

#include <chrono>

namespace tavi {

/// The whole game on a rig, with a player's ways of getting about: all by taps at screen positions.
class Game : public Rig {
public:
    explicit Game(Size screen = {640, 960}, std::string lang = "en");

    /// Quits, as the window's closing does, and starts again with the same storage.
    void restart();
    /// Runs SQL on the progress file, and gives the cells of its result parted by blanks.
    std::string sql(const std::string& statements) const;
    /// Runs `query` until it gives `expected`, for some seconds at most, since the game writes its
    /// progress on a thread of its own. Gives the last result.
    std::string sqlUntil(const std::string& query, const std::string& expected) const;
    void unlockAll() const { sql("UPDATE level SET access = 1; UPDATE niveaux SET access = 1"); }

    /// As a player taps, a moment after the screen came: a selection screen has by then shown what
    /// the progress file says, and it has when the tap opens one.
    void tap(Point point);
    /// Taps the middle of a picture or text on view.
    void tapOn(std::string_view what) { tap(find(what).box.centre()); }
    void tapPlay() { tap({150, 197}); }
    void tapRules() { tap({230, 263}); }
    void tapApp() { tap({160, 342}); }
    void tapCredits() { tap({canvas.width / 2, canvas.height - 33}); }
    void tapWorld(int world);
    void tapStage(int stage);
    /// Arrows by their letters: "UDLR".
    void tapArrows(std::string_view letters);
    void tapStart() { tap({198, 421}); }

    /// From the splash to the main menu.
    void skipStory();
    /// From the splash into a stage, with everything unlocked.
    void openStage(int world, int stage);
    /// From the stage's start to its result screen.
    void attempt(std::string_view letters);
    /// Throws when the stage does not get there.
    void waitFor(StagePhase wanted);
    void waitForResult();

    template <typename Kind>
    bool on() const {
        return dynamic_cast<const Kind*>(&shell->screens().current()) != nullptr;
    }
    StagePhase phase() const;

    std::optional<Tavizupolite> shell;
    /// How long the taps have waited, all told, for the progress file's thread. A benchmark leaves
    /// it out of its frames: the game itself draws on while the file is read.
    std::chrono::steady_clock::duration waited{};

private:
    /// Until the progress file's thread has done what it was asked: copied, written and read.
    void waitForTheFile();
    /// Until a selection screen on view shows what the progress file says.
    void settle();
    void waitUntil(const std::function<bool()>& done);

    std::string lang_;
};

/// The letters of a shortest way to win a stage.
std::string solution(int world, int stage);

} // namespace tavi
