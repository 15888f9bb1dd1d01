#pragma once

#include "shell/dialogs/BaseDialog.h"

namespace vq {

class Button;
class RewardCard;
class Text;

/// A dialog that puts one offer before the player. Template: ui/offers/Popup.
class OfferPopup : public BaseDialog {
public:
    static void describe(Schema<OfferPopup>& schema);

    virtual void OnBack() { Close(); }

protected:
    /// The offer was chosen: the popup makes way for whatever hands it out.
    void Accept();

    Ref<Button> btnBuy;
    Ref<Text> txtTitle;
    Refs<RewardCard> contents;
};

/// The pack of one campaign chapter.
class PopupPackChap1 : public OfferPopup {
public:
    static void describe(Schema<PopupPackChap1>& schema);

    void Setup(std::shared_ptr<DialogParams> params) override;
    void OnBuy();
    void OnBack() override;

private:
    Refs<Object> objChapters;
    int chapter = 0;
};

/// The next supply pack.
class PopupPackMoney : public OfferPopup {
public:
    static void describe(Schema<PopupPackMoney>& schema);

    void Setup(std::shared_ptr<DialogParams> params) override;
    void OnBuyPackRemoveAds();
};

/// Gems, and the end of the interstitials.
class PopupRemoveAds : public OfferPopup {
public:
    static void describe(Schema<PopupRemoveAds>& schema);

    void Setup(std::shared_ptr<DialogParams> params) override;
    void OnBuyPackRemoveAds();
};

/// Five spin tickets, as often as the player likes.
class PopupTicketSpin : public OfferPopup {
public:
    static void describe(Schema<PopupTicketSpin>& schema);

    void Setup(std::shared_ptr<DialogParams> params) override;
    void OnBuy();
    void OnBack() override;
};

}  // namespace vq
