#pragma once

#include "shop/store/CurrencyPage.h"

namespace vq {

/// A pack of the gems page, as it is normally or while its doubling is on.
struct GemOffer {
    static void describe(Schema<GemOffer>& schema);

    int gems = 0;
    int bonus = 0;     ///< The part of `gems` that is shown as a bonus.
    std::string sale;  ///< The key of a sale text, if it has one.
    Sprite background;
};

struct GemPack {
    static void describe(Schema<GemPack>& schema);

    GemOffer normal;
    GemOffer doubled;
};

/// The shop's gems page: five packs, each of which may be doubled once, and gems for a video.
class TabGems : public CurrencyPage {
public:
    static void describe(Schema<TabGems>& schema);

    void OnGemPack(int idPack);
    void OnFreeGemVideo();

    void OnEnable() override;
    void Update() override;

private:
    const GemOffer& Offer(int idPack) const;
    void ShowPacks();

    std::vector<GemPack> pack;
    Ref<Button> btnGemPack1;
    Ref<Button> btnGemPack2;
    Ref<Button> btnGemPack3;
    Ref<Button> btnGemPack4;
    Ref<Button> btnGemPack5;
    Ref<Button> btnFreeGemVideo;
    Refs<Image> imgButton;
    Refs<Text> txtValue;
    Refs<Text> txtValueBonus;
    Ref<Object> objSale0;      ///< The sale badge of the first pack, while its doubling is on.
    Refs<Object> saleRibbons;  ///< Behind each pack's sale text, and left out where a pack has none.
    Refs<Text> txtSaleInfor;
    Ref<Object> objgirl_default;  ///< The page's picture outside the double-currency sale, and during it.
    Ref<Object> objgirl_x2;
    Ref<Text> txtTimerX2;
};

}  // namespace vq
