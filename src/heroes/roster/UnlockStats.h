#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "menus/widgets/LevelStats.h"

namespace vq {

/// The bonuses that a hero's levels bring, with a tooltip for each, and the banner that announces one just reached.
class UnlockStats : public Component {
public:
    static void describe(Schema<UnlockStats>& schema);

    /// Also shows a banner that is pending.
    void OnShow(int hero);
    void OnShow() { OnShow(idHero); }
    void OnBtnFeature(int id);
    void OnShowUnlockFeature(int hero, int idFeature);
    void ShowUnlockUltraSkill();
    bool IsBannerShown() const { return objFeatureUnlock->ActiveSelf(); }
    void CloseBanner() { objFeatureUnlock->SetActive(false); }
    Sprite GetFeatureIcon(int hero, FeatureOption option) const;

private:
    void ShowRow(int row);
    void ShowBanner(int hero, FeatureOption option, std::string info);

    std::vector<LevelStats> levelStats;
    std::array<Sprite, 2> spriteBG;  ///< Locked, unlocked.
    Sprite sprHp;
    Sprite sprSpeed;
    Sprite sprKi;
    Sprite sprDamage;
    Ref<Image> imgProgress;
    Ref<Text> txtProgress;
    Ref<Object> objFeatureUnlock;
    Ref<Image> imgIconFeatureUnlock;
    Ref<Text> txtTitleFeatureUnlock;
    Ref<Text> txtInfoFeatureUnlock;
    Ref<Object> rtfPanel;  ///< What the tooltips stay inside.
    int idHero = 0;
};

}  // namespace vq
