/*
 * Puts the stored profile in use on waking, and on request deletes it and puts a new one in its
 * place.
 */
#include "data/time/ProfileAssistant.h"

#include "data/time/CurrentUser.h"
#include "data/time/UserUtils.h"
#include "platform/scene/Schema.h"

namespace vq {

VQ_COMPONENT(ProfileAssistant);

void ProfileAssistant::ClearData() {
    UserUtils::RemoveProfileFromDevice();
    CurrentUser::SetMain(std::make_unique<CurrentUser>());
}

void ProfileAssistant::Awake() {
    CurrentUser::SetMain(UserUtils::ReadProfileFromDevice());
}

}  // namespace vq
