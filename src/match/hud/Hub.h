#pragma once

#include "data/Enums.h"
#include "match/hud/CharHub.h"

namespace vq {

class BaseCharacter;
class ClipPlayer;

/// One side's status panel. Its fighter drives it.
class Hub : public Component {
public:
    /// One layer of health: the bar, and the damage trail behind it.
    struct HpUI {
        static void describe(Schema<HpUI>& schema);

        void SetFill(float share) const;

        Ref<Image> IMG_HP;
        Ref<Image> IMG_DELAYHP;
        Ref<Object> tick;  ///< Marks the end of the bar.
    };

    static void describe(Schema<Hub>& schema);

    /// `hp` is a share of the layer; only a boss has more than layer 0.
    void SetHp(float hp, int layout);
    /// Empties a layer.
    void OffHp(int layout);
    void SetKi(float ki, float maxKi);
    /// Shows who fights on this side: face, name and level.
    void SetAvatar(int charId, bool isPlayer);
    void SetAvatar(Sprite sprite);
    void SetRank(ERank rank);
    /// This side's fighter was struck.
    void ShowHit();
    /// A boss's layer counter, and with it the layers beneath the first.
    bool EnableHPLevel() const;
    void SetEnableHPLevel(bool value);
    int HitCount() const { return hitCount; }

    void Update() override;

    std::vector<CharHub> charHubs;  ///< Empty outside 3v3.

private:
    /// This side's fighter, or the other one; null before they are there.
    static BaseCharacter* FighterOf(bool isPlayer);
    bool HasLayer(int layout) const { return layout >= 0 && layout < Count(hpUIs); }
    void DrainTrail();
    void ShowHpNumber();

    Ref<Image> IMG_AVATAR;
    Ref<Image> imgRank;
    Ref<Text> txtName;
    Ref<Text> txtLevel;
    Ref<Text> txtHP;
    std::vector<HpUI> hpUIs;
    Ref<Text> txtHPLevel;
    Refs<Object> bossOnly;
    Ref<Text> TXT_KI;
    Ref<Image> IMG_KI;
    bool isShowHit = false;
    float hitTimer = 0.5f;
    Ref<ClipPlayer> animationHit;
    std::string hitAnim;
    Ref<Text> txtNumHits;

    float mLastTime = 0;  ///< How long the trail still holds.
    std::optional<double> lastHitTime;
    int hitCount = 0;
    bool _isPlayer = false;
    int _layout = 0;
    int shownHP = -1;
    int shownKI = -1;
};

}  // namespace vq
