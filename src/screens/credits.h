#pragma once

#include "display/screen.h"

namespace tavi {

/// The shell keeps these and lends them to every visit.
struct CreditPictures {
    Picture fond, btnBack, logo;
};

class Credits : public Screen {
public:
    Credits(const Context& given, double scX, double scY, CreditPictures& arrayCredits)
        : Screen(given, scX, scY), tabCredit(arrayCredits) {}

    void init() override;

    Container timer, fondSprite, logoSprite, btnBackS;

private:
    CreditPictures& tabCredit;
};

} // namespace tavi
