#pragma once

#include "data/SingletonMono.h"

namespace vq {

/// Loads the profile when the game starts.
class ProfileAssistant : public SingletonMono<ProfileAssistant> {
public:
    static ProfileAssistant& main() { return I(); }

    /// Deletes the stored profile and starts a fresh one.
    static void ClearData();

    void Awake() override;
};

}  // namespace vq
