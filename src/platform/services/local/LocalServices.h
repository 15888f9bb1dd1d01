#pragma once

#include "platform/services/local/LocalAdvertising.h"
#include "platform/services/local/LocalAnalytics.h"
#include "platform/services/local/LocalNotifications.h"
#include "platform/services/local/LocalRemoteConfig.h"
#include "platform/services/local/LocalWebPages.h"

namespace vq {

/// All outside services, without a network. Making it, as `Shared<LocalServices>()`, provides each under its
/// interface: the game uses `Shared<Analytics>()`, and a test looks at `Shared<LocalServices>().analytics`.
struct LocalServices {
    LocalAdvertising advertising;
    LocalAnalytics analytics;
    LocalRemoteConfig remoteConfig;
    LocalNotifications notifications;
    LocalWebPages webPages;

    LocalServices();

    /// Delivers the services' events. Called between steps.
    void Poll();
};

}  // namespace vq
