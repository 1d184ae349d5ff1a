/*
 * Holds the words of the intro story, one constant to a caption and four languages to a constant.
 * Story hands a constant to addCaption, which picks the language by the code Story was built with
 * and lays the text in its one caption field. The line breaks are set by hand, and the screens
 * place their boxes to suit the number of lines.
 */
#pragma once

#include "display/language.h"

namespace tavi {

constexpr Translations firstText{.en = "ON A STORMY NIGHT...",
                                 .de = "EIN ABEND STORM...",
                                 .nl = "Op een stormavond...",
                                 .fr = "UN SOIR D'ORAGE..."};

constexpr Translations secondText{.en = "TAVI ZUPO IS WATCHING\nHER FAVORITE SHOW",
                                  .de = "Tavi zupo beobachtet\nseine Lieblingssendung",
                                  .nl = "Kijkt Tavi Zupo naar\nhaar favoriete televiseprogramma",
                                  .fr = "TAVI ZUPO REGARDE\nSON ÉMISSION FAVORITE"};

// Keep this to two lines: screen3 allows them 33 units above the rings of the cages, with 7 to
// spare, so a third would come down on the rings.
constexpr Translations animauxText{.en = "WITH HER LITTLE\nPRISONNERS",
                                   .de = "Mit wenig\nGefangene",
                                   .nl = "Met haar kleine\ngevangenen",
                                   .fr = "AVEC SES PETITS\nPRISONNIERS"};

// Goes through showTelevision like secondText, so both must fit the same box of 200 by 50.
constexpr Translations fourthText{.en = "WHEN SUDDENLY...",
                                  .de = "Als plötzlich ...",
                                  .nl = "Wanneer plots ...",
                                  .fr = "QUAND SOUDAIN..."};

constexpr Translations sixthText{.en = "TAVI AND HER PRISONNERS\nARE TRANSPORTED",
                                 .de = "TAVI und Gefangene\ntransportiert ...",
                                 .nl = "Tavi en haar gevangenen\ngetransporteerd worden ...",
                                 .fr = "TAVI ET SES PRISONNIERS\nSONT TRANSPORTÉS..."};

constexpr Translations seventhText{.en = "TO ANOTHER UNIVERSE !",
                                   .de = "In einer anderen Welt !",
                                   .nl = "In een ander universum !",
                                   .fr = "DANS UN AUTRE UNIVERS !"};

constexpr Translations lastText{
    .en = "TAKE CONTROL\nOF HER ELECTRIC WHEELCHAIR\nAND SET THE ANIMALS FREE !",
    .de = "Die Kontrolle\nüber seine elektrische stuhl\ntiere veröffentlichen!",
    .nl = "Neem de controle\nvan haar elektrische stoel\nen bevrijdt de dieren !",
    .fr = "PRENDS LE CONTRÔLE\nDE SON FAUTEUIL ÉLECTRIQUE\nET LIBÈRE LES ANIMAUX !"};

} // namespace tavi
