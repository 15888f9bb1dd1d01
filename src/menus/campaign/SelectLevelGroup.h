#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace vq {

class SelectLevelNode;
class Skeleton;

/// One chapter's level map. Its enemies come from the campaign table.
class SelectLevelGroup : public Component {
public:
    static void describe(Schema<SelectLevelGroup>& schema);

    void Awake() override;
    /// `markTarget` learns whether the level to play next is on this map, and where.
    void Show(const Callback<bool, Vec2>& markTarget = {});
    void Hide() { object().SetActive(false); }
    void OnSelectLevel(const SelectLevelNode& node);

    int mapId = 0;
    Refs<SelectLevelNode> levelNodes;

private:
    Ref<Skeleton> boss;       ///< Waits at the end of the road.
    bool isSelected = false;  ///< From a pick until the dialog that it opened is hidden.
};

}  // namespace vq
