/*
 * Offers the members of one object to the rest of the program as its services.
 */
#include "platform/services/local/LocalServices.h"

#include "platform/core/Shared.h"

namespace vq {
namespace {

template <class Interface>
void Lend(Interface& service) {
    // The empty deleter leaves ownership with `LocalServices`, so that object must outlive each
    // borrowed pointer.
    Provide(std::shared_ptr<Interface>(&service, [](Interface*) {}));
}

}  // namespace

LocalServices::LocalServices() {
    Lend<Advertising>(advertising);
    Lend<Attribution>(analytics);
    Lend<Analytics>(analytics);
    Lend<RemoteConfig>(remoteConfig);
    Lend<Notifications>(notifications);
    Lend<WebPages>(webPages);
}

void LocalServices::Poll() {
    advertising.Poll();
    remoteConfig.Poll();
    notifications.Poll();
}

}  // namespace vq
