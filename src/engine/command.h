#pragma once

#include <string_view>

namespace tavi {

/// One arrow of the pad: up, down, left, right.
enum class Command { haut, bas, gauche, droite };

constexpr std::string_view word(Command command) {
    constexpr std::string_view words[] = {"haut", "bas", "gauche", "droite"};
    return words[static_cast<int>(command)];
}

/// -1, 0 or 1: which way the command leads across the screen.
constexpr int across(Command command) {
    return (command == Command::droite) - (command == Command::gauche);
}

/// -1, 0 or 1: which way the command leads down the screen.
constexpr int down(Command command) {
    return (command == Command::bas) - (command == Command::haut);
}

} // namespace tavi
