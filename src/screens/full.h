/*
 * Declares the closing screen, whose sprites are made with the object and placed by `init`. The
 * text cannot be chosen before `init`, so the screen keeps its own copy of the language.
 */
#pragma once

#include "display/screen.h"

namespace tavi {

/// The closing screen, which invites the player to the full edition.
class Full : public Screen {
public:
    Full(const Context& given, double scX, double scY, double alignPlus, std::string lang)
        : Screen(given, scX, scY), iphone5s(alignPlus), ln(std::move(lang)) {}

    void init() override;

    Container timer;
    Sprite congratsSprite = sprite("full/congrats.png");
    Sprite taviSprite = sprite("full/tavi.png");
    Sprite commandRestartSprite = sprite("stage/commandRestart.png");
    Sprite goToMenuSprite = sprite("stage/goToMenu.png");
    Sprite reStartSprite = sprite("full/go.png");

private:
    // `init` subtracts it, through `pixels`, from the panel's top.
    const double iphone5s;
    const std::string ln;
    TextField firstText;
};

} // namespace tavi
