#pragma once

#include "platform/core/Log.h"

namespace vq {

/// Where pushed messages would arrive. The game has none to receive, so starting it only says so.
class FirebaseMessage {
public:
    void OnInit() const { LogDebug("Messaging is ready"); }
};

}  // namespace vq
