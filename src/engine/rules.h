#pragma once

// What a walk means, apart from any picture. It is all whole numbers, so a list of commands ends
// the same way on every screen.

#include "engine/command.h"
#include "engine/stage_data.h"

#include <chrono>
#include <compare>
#include <cstddef>
#include <optional>

namespace tavi {

/// Display frames in one step.
constexpr int totalFrameCount = 10;

/// The heroine's top-left corner in tenths of a design unit, of which a frame moves a whole number.
struct Position {
    static constexpr int perUnit = 10;

    int x = 0, y = 0;

    auto operator<=>(const Position&) const = default;
};

enum class Outcome {
    win,
    wall,         ///< Met a wall between two cells.
    stepEnd,      ///< A step before the last ended on an obstacle or off the board.
    firstContact, ///< The last step was the first to reach an animal, and two contacts are needed.
    obstacle,     ///< The last step ended on an obstacle.
    emptyCell,    ///< The last step ended on nothing, or off the board.
    noCommand,
};

/// One frame of one step.
struct Moment {
    Position heroine;
    int frame = totalFrameCount; ///< 1 to totalFrameCount.
    bool lastStep = false;
    bool sheeptouched = false; ///< An earlier step ended on an animal.
};

struct Verdict {
    std::optional<Outcome> outcome = {}; ///< None while the walk goes on.
    bool contact = false;
    std::optional<std::size_t> freed = {}; ///< The animal that cries out as its fence fades.
};

Position startPosition(const StageData& stage);

/// Where the heroine is on `frame` of a step that she began at `from`.
Position moved(const StageData& stage, Position from, Command command, int frame);

Verdict judge(const StageData& stage, const Moment& moment);

/// How long the board stays on view before the result screen.
std::chrono::milliseconds resultDelay(const StageData& stage, Outcome outcome);

/// A crash cuts the motor; a walk that merely ends lets it run down.
bool stopsStepSound(Outcome outcome);

} // namespace tavi
