/*
 * Declares the tutorial screen, whose three private page methods take turns in the one container
 * `timer`. The sprites live as long as the screen and are laid out again at each visit to a page,
 * so no page owns any of them.
 */
#pragma once

#include "display/language.h"
#include "display/screen.h"

#include <array>

namespace tavi {

/// The tutorial: observe, reproduce, go.
class Rules : public Screen {
public:
    Rules(const Context& given, double scX, double scY, double iphone5AlignTop, std::string lang)
        : Screen(given, scX, scY), iphone5s(iphone5AlignTop), ln(std::move(lang)) {}

    void init() override;

    Container timer;
    Sprite menuRulesSprite = sprite("rules/menuRules.png");

private:
    using Page = void (Rules::*)();

    void screen1();
    void screen2();
    void screenLast();

    /// Clears away the page before and shows the panel. A null page gets no button.
    void beginPage(Page back, Page next);
    // Hides the caption and fades it in after 500 ms, ahead of the first arrow.
    void addCaption(double top, double height, const Translations& text);
    /// Adds the arrows of the path, each to appear in its turn with a bip.
    void addArrows(const std::array<Point, 3>& corners);
    // Moves the sprite one command along the path and counts `moveDid` up.
    void playTaviGo();
    void startFade(Item& item);
    void fadeInOut(Item& item);
    void bip();

    const double iphone5s;
    const std::string ln;
    const Sound bipSound = sound("bip.mp3");
    SoundChannel channel2;
    // Index of the next command to play; the last page sets it to 0.
    std::size_t moveDid = 0;

    // One field serves all pages, since only one page shows at a time.
    TextField caption;
    Sprite commandRulesSprite = sprite("rules/commandRules.png");
    Sprite menuBackSprite = sprite("rules/menuBack.png");
    Sprite menuNextSprite = sprite("rules/menuNext.png");
    Sprite rules1Sprite = sprite("rules/rules1.png");
    Sprite rules2Sprite = sprite("rules/rules2.png");
    Sprite rules3Sprite = sprite("rules/rules3.png");
    Sprite chat3Sprite = sprite("rules/chat3.png");
    Sprite tavi3Sprite = sprite("rules/tavi3.png");
    // Up, right, right: the order must match `myCombination`, which picks the size of each arrow
    // by the same index.
    std::array<Sprite, 3> arrowSprites{sprite("rules/up1.png"), sprite("rules/right1.png"),
                                       sprite("rules/right1.png")};
    std::array<Sprite, 3> carres2Sprites{sprite("rules/carres2.png"), sprite("rules/carres2.png"),
                                         sprite("rules/carres2.png")};
    std::array<Sprite, 3> tapSprites{sprite("rules/tap.png"), sprite("rules/tap.png"),
                                     sprite("rules/tap.png")};
};

} // namespace tavi
