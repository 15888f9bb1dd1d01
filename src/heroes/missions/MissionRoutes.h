#pragma once

#include "data/tables/Records.h"

namespace vq {

/// Opens the screen or the dialog where a mission is done.
void GoToMission(ConfigDailyMissionRecord::EView place);

}  // namespace vq
