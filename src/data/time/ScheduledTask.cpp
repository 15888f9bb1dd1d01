#include "data/time/ScheduledTask.h"

#include "data/time/TrueTime.h"

namespace vq {

void ScheduledTask::Update(DateTime currentTime) {
    if (!nextCall) {
        TrueTime::Unschedule(*this);
    } else if (nextCall->time <= currentTime) {
        nextCall->action();
    }
}

}  // namespace vq
