#pragma once

// Tries every list of commands that the pad can hold, under the engine's own rules.

#include "engine/command.h"
#include "engine/stage_data.h"

#include <cstdint>
#include <vector>

namespace tavi {

/// One of the shortest winning lists, always the same; empty if the stage cannot be won.
std::vector<Command> shortestWin(const StageData& stage);

/// Element n is the number of winning lists of n commands, from 0 to the stage's limit.
std::vector<std::int64_t> winningListCounts(const StageData& stage);

} // namespace tavi
