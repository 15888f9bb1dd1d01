#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace vq {

class ClipPlayer;
class Image;
class Text;

/// One of the chests that today's medals open. Template: ui/missions/Chest.
class MissionChest : public Component {
public:
    static constexpr int kMedalsPerChest = 30;

    static void describe(Schema<MissionChest>& schema);

    void Show();
    /// Gives the reward if it is due, and otherwise only shows it.
    void Open();

    void OnEnable() override { Show(); }

private:
    int MedalsNeeded() const { return (index + 1) * kMedalsPerChest; }
    bool IsTaken() const;
    bool IsDue() const;

    int index = 0;
    Ref<Image> imgIconProgress;
    Sprite spriteClosed;
    Sprite spriteOpen;
    Ref<Text> txtMedals;
    Ref<Object> objProgressComplete;
    Ref<ClipPlayer> animRewardProgress;
};

}  // namespace vq
