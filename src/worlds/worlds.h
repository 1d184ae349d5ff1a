#pragma once

#include "engine/stage_data.h"

namespace tavi {

/// The record of one stage; worlds count from 1 to worldCount, stages from 1 to stagesPerWorld.
const StageData& stageData(int world, int stage);

} // namespace tavi
