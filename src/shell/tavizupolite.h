#pragma once

#include "display/screen_slot.h"
#include "engine/asset_bundle.h"
#include "progress/progress.h"
#include "screens/credits.h"

namespace tavi {

class Slideshow;

/// The shell: it starts the game, owns the stages' media, and leads from screen to screen. Screens
/// never call it; it hooks its handlers on their buttons.
class Tavizupolite {
public:
    Tavizupolite(const Context& given, std::string languageCode);

    /// The application has left the foreground.
    void handleDeactivate() const { context.loudspeaker.stopAll(); }
    /// The application is about to end, and its window has gone: the sound stops, and the wins
    /// that the progress file has not taken yet get their last chance. Says whether all are in the
    /// file, and names in the log those that are not.
    bool handleQuit();

    /// Shows the ending. No control of this edition leads to it.
    void goToEnd();

    const ScreenSlot& screens() const { return screens_; }
    const Progress& saved() const { return progress; }

private:
    void goToStory();
    void goToMenu();
    void goToMenu2();
    void goToLevels();
    void goToStages(int world);
    void goToLevel(int world, int stage);
    void goToFull();
    void goToRules();
    void goToCredit();

    /// Replaces the current screen. Every screen takes the scale factor first.
    template <typename Kind, typename... Arguments>
    Kind& show(Arguments&&... arguments) {
        return screens_.show<Kind>(myScaleX, myScaleY, std::forward<Arguments>(arguments)...);
    }

    void skip(Slideshow& slideshow);
    void startMusicIfIdle();
    void stopMusic();

    const Context& context;
    const std::string lang;
    const double myScaleX, myScaleY;
    /// Before the screens, which use it.
    Progress progress;
    static constexpr double iphone5AlignTop = 0;

    std::map<std::string, AssetBundle> bundles_;
    CreditPictures imgCredits;
    Container container;
    Picture bgImg;

    const Sound menuSound, clickSound;
    SoundChannel channel2; ///< The menu music.
    /// Set while the menu music has been started and no stage has stopped it. A deactivation leaves
    /// it set, so the menus stay silent until a stage was played.
    bool isPlaying = false;

    ScreenSlot screens_;
    Schedule schedule_;
    Task myInterval; ///< Ends the story or the ending.
};

} // namespace tavi
