#pragma once

#include "display/screen.h"
#include "engine/asset_bundle.h"
#include "engine/rules.h"
#include "progress/progress.h"

#include <array>
#include <list>

namespace tavi {

enum class StagePhase { Intro, Memorise, CommandEntry, Playback, Won, Lost };

/// One visit of a stage. Every phase empties `timer` and fills it again. The phases are spread over
/// the source files named below.
class LevelStage : public Screen {
public:
    LevelStage(const Context& given, double scX, double scY, double alignPlus, std::string lang,
               AssetBundle& bundle, const StageData& data, Progress& saved);

    void init() override;

    StagePhase phase() const { return phase_; }

    Container timer;
    Container goToMenuSprite, nextSprite;

private:
    /// The icon of one entered command.
    struct Icon {
        std::unique_ptr<Picture> picture;
        Container wrapper;
    };

    /// Of the intro, and of the clips that lead from one world to the next.
    static constexpr Size journeyClipBox{163, 244};

    void enter(StagePhase phase);
    void startAmbiance();
    void intro();
    void showClip(ClipLoader& loader, Size box, double raise);

    // memorise.cpp
    void first();
    void setUpBoard();
    void timerHandler();

    // command_entry.cpp
    void completeHandler();
    void showPad();
    void showSquares();
    void pushToTab(Command command);
    void addArrowToScreen(Command command, int position);
    void clearTab();

    // playback.cpp
    void showGame();
    void stackPlayback();
    void playTaviGo();
    void setToNull() { moveDid = 0; }
    bool animateMoveTo(Position initial, Command command, int currentFrameCount);
    void fadeout(const Animal& animal);
    void decide(Outcome outcome);

    // results.cpp
    void winner();
    void loser();
    void showPanel(Container& button, std::string_view picture);
    void setWin();
    void goToRestart();

    const double iphone5s;
    const std::string ln;
    AssetBundle& asset;
    const StageData& stage;
    Progress& progress;
    StagePhase phase_ = StagePhase::Intro;

    int repeat = 0; ///< Seconds left to memorise.
    std::vector<Command> myCombination;
    /// The next command to play, or 0 again once the last one has begun.
    std::size_t moveDid = 0;
    Position heroine;
    bool sheeptouched = false;
    Task myTimerPlay;

    Container map1_1Sprite, pictoTaviSprite;
    std::array<Container, 2> animalSprites;
    std::map<std::string_view, Container> obstacleSprites;
    Container taviChronoSprite, fondChronoSprite, jumanjeepSprite;
    TextField statusTextField, statusTextField2, numberStage;

    Container padSprite, up2Sprite, down2Sprite, left2Sprite, right2Sprite;
    Container resetSprite, startSprite, reproduceSprite;
    std::map<int, Container> carreSprites;
    std::list<Icon> map;

    Container perfectSprite, youLoseSprite, commandRestartSprite, reStartSprite;
};

} // namespace tavi
