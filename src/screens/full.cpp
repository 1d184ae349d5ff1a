/*
 * Lays out the closing screen and picks the invitation in the language `ln`. One `ButtonPanel`
 * gives the boxes of the panel picture and both buttons, so they move together. The onward button
 * opens the store page, while the menu button gets no handler here.
 */
#include "screens/full.h"

#include "display/language.h"
#include "engine/button_panel.h"
#include "screens/links.h"

namespace tavi {
namespace {

constexpr Translations invitation{.en = "Get the full version\nif you dare",
                                  .de = "Nehmen Sie die Vollversion\nwenn Sie sich trauen!",
                                  .nl = "Neem de volledige versie\nals je durft!",
                                  .fr = "Passe à la version complète\nsi tu oses !"};

} // namespace

void Full::init() {
    const ButtonPanel panel{centred(screenHeight() - 105 - pixels(iphone5s), ButtonPanel::size)};
    layOut(congratsSprite, centred(40, {259, 26}));
    layOut(taviSprite, centred(86, {230, 232}));
    layOut(firstText, centred(318, {250, 0}), {.size = 13, .leading = pixels(-2)},
           invitation.in(ln));
    layOut(commandRestartSprite, panel.box);
    layOut(goToMenuSprite, panel.menuButton());
    layOut(reStartSprite, panel.onwardButton());
    reStartSprite.onTap([this] { context.openLink(storePage); });
    // Later children lie on top, so the panel picture goes in before its two buttons.
    timer.add({commandRestartSprite, goToMenuSprite, reStartSprite, firstText, taviSprite,
               congratsSprite});
    add(timer);
}

} // namespace tavi
