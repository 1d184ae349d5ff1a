/*
 * Centres the logo inside one container and adds that to the screen.
 */
#include "screens/first_menu.h"

namespace tavi {

void FirstMenu::init() {
    layOut(logoTaviFirst, centred({162, 259}));
    firstScreen.add(logoTaviFirst);
    add(firstScreen);
}

} // namespace tavi
