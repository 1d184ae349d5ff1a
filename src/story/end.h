#pragma once

#include "display/clip_loader.h"
#include "story/slideshow.h"

namespace tavi {

/// The ending in four screens: Tavi is back, the cages are empty, the animals walk free.
class End : public Slideshow {
public:
    End(const Context& given, double scX, double scY)
        : Slideshow(given, scX, scY, {.fadeinStep = 0.05, .moveRight3Bound = -2500}) {}

    void init() override;

private:
    void screen2();
    void screen3();
    void reveal();
    void screen4();

    Sprite taviEndCasseSprite = sprite("ending/taviEndCasse.png");
    Sprite endPetSprite = sprite("ending/endPet.png");
    Sprite fondFreeSprite = sprite("ending/fondFree.png");
    ClipLoader animFin{context}, panneauFin{context};
};

} // namespace tavi
