#pragma once

#include "shop/store/CurrencyPage.h"

namespace vq {

class PopupIAP;

/// The shop's coins page: coins for gems, for a video, or for a spin ticket.
class TabCoins : public CurrencyPage {
public:
    static void describe(Schema<TabCoins>& schema);

    void OnBuyCoin(int idPack);
    void OnFreeCoinVideo();
    void ExchangeTicket();

    void OnEnable() override;
    void Update() override;

private:
    void GoToWheel();

    std::vector<int> coinsPack;
    std::vector<int> costGem;
    Refs<Text> txtCoins;
    Refs<Text> txtCost;
    Ref<Button> btnFreeCoinVideo;
    Ref<PopupIAP> popup;
};

}  // namespace vq
