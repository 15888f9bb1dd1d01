#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace vq {

class ClipPlayer;
class ItemStone;
class Text;

/// Where stones are merged, or split. Each slot stands for one stone.
struct StoneBench {
    static void describe(Schema<StoneBench>& schema);

    /// The kind in the source slots; -1 while they are empty.
    int Kind() const;
    void Fill(int kind, int targetKind, int price) const;
    void Empty() const;

    Ref<Object> group;
    Refs<ItemStone> sources;
    Refs<ItemStone> targets;
    Ref<Text> txtGem;
    Ref<ClipPlayer> skeleton;
};

/// The converter's soul-stone pages: two stones merge into one of the next kind, and one splits into two.
class MergeSplitStone : public Component {
public:
    static void describe(Schema<MergeSplitStone>& schema);
    /// Raised with its kind by a stone of the list that is tapped.
    static Event<int>& OnSelected();

    void OnShow(bool merges);
    void OnSelectStone(int kind);
    void OnMerge() { Work(); }
    void OnSplit() { Work(); }
    /// The gems for working stones of this kind once.
    int Price(int kind) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    const StoneBench& Bench() const { return isMerge ? merge : split; }
    int TargetKind(int kind) const { return isMerge ? kind + 1 : kind - 1; }
    /// The key of the message that refuses the work; empty when it can be done.
    std::string_view Refusal() const;
    void Work();
    void OnRewardClosed();
    void DrawList();
    void Mark(int kind);

    Refs<ItemStone> itemStones;
    StoneBench merge;
    StoneBench split;
    int baseGem = 30;
    bool isMerge = false;
};

}  // namespace vq
