#pragma once

#include "data/Enums.h"
#include "shop/cards/PopupShowReward.h"

namespace vq {

class CountdownTask;
class PopupIAP;

/// A chest of the shop, which opens for free once per cool-down, with a key, or for gems.
class ChestTab : public Component {
public:
    static void describe(Schema<ChestTab>& schema);

    void OnEnable() override;
    void Update() override;

protected:
    using Bundle = void (RewardParams::*)();

    /// A way to open a chest for gems.
    struct GemPrice {
        int gems;
        int chests;
        const char* source;
        Bundle bundle;
    };

    /// What tells the chests apart. A key or a free opening gives what `price` does, under the same source tag.
    struct Kind {
        TypeMission mission;
        const char* keyItem;  ///< In analytics.
        GemPrice price;
    };

    explicit ChestTab(const Kind& kind) : kind(kind) {}

    virtual CountdownTask& CoolDown() const = 0;
    virtual int Keys() const = 0;
    virtual void SpendKey(std::string_view source) = 0;
    virtual bool ShowsFreePanel() const;

    void OpenFree();
    /// Answers whether there was a key.
    bool OpenWithKey();
    void OpenWithGems(const GemPrice& price);

    const Kind kind;

private:
    void Open(Bundle bundle);
    void PlayAndRest(std::string clip);

    Ref<PopupIAP> iapView;
    Ref<ClipPlayer> skeletonGraphic;
    ChestLook look;
    Ref<Object> objFree;
    Ref<Object> objFreeNokey;
    Ref<Object> objFreeHaskey;
    Ref<Object> objNokey;
    Ref<Object> objHasKey;
    Ref<Text> txtTimeSchedule;
    Refs<Text> txtKey;      ///< The keys held, against the one needed.
    Ref<Text> txtKey2;      ///< The keys held.
    Ref<Text> txtKeyFree2;  ///< The same, and the free opening.
};

}  // namespace vq
