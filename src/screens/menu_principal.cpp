/*
 * Builds the main menu from a logo, three clip buttons and a credit button, then fades them in one
 * after another. The middle buttons are containers filled by `addButton`; a tap on `layerScores`
 * opens the store page.
 */
#include "screens/menu_principal.h"

#include "screens/links.h"

namespace tavi {

using namespace std::chrono_literals;

void MenuPrincipal::init() {
    const double offset = pixels(iphone5s);
    layOut(layerLogo, centred(30 + offset, {138, 100}));
    addButton(layerStart, "assets/principal/boutonPlay", {80, 170 + offset});
    addButton(layerRules, "assets/principal/boutonRules", {160, 236 + offset});
    addButton(layerScores, "assets/principal/boutonApp", {90, 315 + offset});
    layOut(layerCredit, centred(screenHeight() - 47 - offset, {27, 27}));
    menuPrincipal.add({layerLogo, layerStart, layerRules, layerScores, layerCredit});

    // The logo starts at 500 ms, the next layers at 700, 900 and 1100, and the credit button at
    // 1300.
    auto delay = 500ms;
    for (Item* layer : menuPrincipal.children()) {
        layer->alpha = 0;
        schedule.after(delay, [this, layer] { startFade(*layer); });
        delay += 200ms;
    }
    layerScores.onTap([this] { context.openLink(storePage); });
    add(menuPrincipal);
}

void MenuPrincipal::addButton(Container& layer, std::string_view clip, Point origin) {
    // A list never moves its elements, so this loader stays where `layer` found it when the next
    // one is added.
    ClipLoader& loader = loaders_.emplace_back(context);
    loader.load(clip);
    loader.place(origin, scaleX);
    layer.add(loader);
}

void MenuPrincipal::startFade(Item& layer) {
    schedule.effect(layer, "fadein", fading(layer, 0.1));
}

} // namespace tavi
