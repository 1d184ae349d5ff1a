/*
 * Shows the three lent pictures, each in its own container, groups them under `timer` and lets the
 * logo open the studio's site.
 */
#include "screens/credits.h"

#include "screens/links.h"

namespace tavi {

void Credits::init() {
    show(fondSprite, tabCredit.fond, fullScreen());
    show(logoSprite, tabCredit.logo, centred({199, 134}));
    show(btnBackS, tabCredit.btnBack, centred(screenHeight() - 47, {26, 27}));
    logoSprite.onTap([this] { context.openLink(studioSite); });
    timer.add({fondSprite, logoSprite, btnBackS});
    add(timer);
}

} // namespace tavi
