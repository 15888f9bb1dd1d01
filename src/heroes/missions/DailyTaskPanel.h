#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace vq {

/// The daily missions, on a panel that slides in over the main menu.
class DailyTaskPanel : public Component {
public:
    static void describe(Schema<DailyTaskPanel>& schema);

    /// Puts the panel away, and answers whether a finished mission waits to be claimed.
    bool CheckDailyTask();
    /// The same answer, after a mission's count has changed.
    bool ReCheckDailyTask();
    void Open();
    void Close();

private:
    Ref<Object> _rectTrans;
    Ref<Object> objBgBlack;
    float posY = -49;
    float hidePosX = 1500;
    float showTime = 0.3f;
};

}  // namespace vq
