/*
 * Declares a screen of one sprite inside a public container, with no timing or tap handler of its
 * own.
 */
#pragma once

#include "display/screen.h"

namespace tavi {

/// The splash.
class FirstMenu : public Screen {
public:
    FirstMenu(const Context& given, double scX, double scY) : Screen(given, scX, scY) {}

    void init() override;

    Container firstScreen;

private:
    Sprite logoTaviFirst = sprite("menu/logoFirst.png");
};

} // namespace tavi
