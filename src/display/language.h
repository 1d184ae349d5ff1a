#pragma once

#include <string_view>

namespace tavi {

/// One text in the game's four languages.
struct Translations {
    std::string_view en, de, nl, fr;

    /// French is the game's own language, and serves every code it does not know.
    constexpr std::string_view in(std::string_view lang) const {
        return lang == "en" ? en : lang == "de" ? de : lang == "nl" ? nl : fr;
    }
};

} // namespace tavi
