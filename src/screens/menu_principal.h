/*
 * Declares the main menu, with its layers public and its clip loaders private. The layers are
 * members, so the pointers that the scheduled fades hold stay good as long as the screen lives.
 */
#pragma once

#include "display/clip_loader.h"
#include "display/screen.h"

namespace tavi {

/// The main menu.
class MenuPrincipal : public Screen {
public:
    MenuPrincipal(const Context& given, double scX, double scY, double alignPlus)
        : Screen(given, scX, scY), iphone5s(alignPlus) {}

    void init() override;

    Container menuPrincipal;
    Sprite layerLogo = sprite("menu/logo.png");
    Container layerStart, layerRules, layerScores;
    Sprite layerCredit = sprite("menu/boutonCredit.png");

private:
    void addButton(Container& layer, std::string_view clip, Point origin);
    void startFade(Item& layer);

    const double iphone5s;
    std::list<ClipLoader> loaders_;
};

} // namespace tavi
