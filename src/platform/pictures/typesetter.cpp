/*
 * Renders a text line by line with SDL_ttf and pastes the lines onto one page of the box's size.
 * The text is split at newlines, then the one shared font is set to the largest whole size, from
 * the wanted one down, at which each line fits the width. That size stays in the font until the
 * next text sets its own.
 */
#include "platform/pictures/typesetter.h"

#include "platform/embedded.h"
#include "platform/handles.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace tavi {

struct Typesetter::Font {
    // Declared before the font, so that SDL_ttf starts before the font is opened and quits only
    // after it is closed.
    struct Library {
        Library() { TTF_Init(); }
        ~Library() { TTF_Quit(); }
    } library;

    Handle<TTF_Font, TTF_CloseFont> Komika{
        TTF_OpenFontRW(openBytes(embeddedFile("KOMIKAX.TTF")), SDL_TRUE, 12)};
};

namespace {

// An empty line between two others is kept, but a newline at the very end adds none: "a\n\nb\n"
// gives "a", "" and "b".
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

void shrinkToFit(TTF_Font* font, const std::vector<std::string>& lines, int size, int room) {
    const auto fits = [&](const std::string& line) {
        int width = 0;
        TTF_SizeUTF8(font, line.c_str(), &width, nullptr);
        return width <= room;
    };
    // From size 3 this tries 3, 2 and 1, then stops at 1 even if a line is still too wide.
    do
        TTF_SetFontSize(font, std::max(size, 1));
    while (!std::ranges::all_of(lines, fits) && --size > 0);
}

SDL_Color sdlColour(Colour colour) {
    return {static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8),
            static_cast<Uint8>(colour), SDL_ALPHA_OPAQUE};
}

} // namespace

Typesetter::Typesetter(PagePool& pool) : font_(std::make_unique<Font>()), pool_(pool) {
    if (!font_->Komika)
        throw std::runtime_error(TTF_GetError());
    TTF_SetFontHinting(font_->Komika.get(), TTF_HINTING_LIGHT);
}

// Defined here because the unique_ptr can delete a Font only where that type is complete.
Typesetter::~Typesetter() = default;

Bitmap Typesetter::set(const TextLook& look, PixelSize box) {
    TTF_Font* font = font_->Komika.get();
    const TextFormat& format = look.format;
    const auto lines = linesOf(look.text);
    shrinkToFit(font, lines, static_cast<int>(std::lround(format.size)), box.width);

    Bitmap page(box, &pool_);
    double top = 0;
    for (const std::string& line : lines) {
        if (const Surface set{TTF_RenderUTF8_Blended(font, line.c_str(), sdlColour(format.colour))})
            page.paste(Bitmap(*set, &pool_),
                       format.align == TextFormat::Align::centre ? (box.width - set->w) / 2 : 0,
                       static_cast<int>(std::lround(top + (format.lineHeight() - set->h) / 2)));
        // A line that gave no surface still takes up its height. The step comes from the format,
        // so lines set smaller keep their distance.
        top += format.lineHeight() + format.leading;
    }
    return page;
}

} // namespace tavi
