#pragma once

#include "match/results/ResultPopup.h"

namespace vq {

class Image;
class TutorialView1;

/// The result of a lost campaign or 3v3 fight: another try, the way home, and the ways to get stronger.
class PopupLose : public ResultPopup {
public:
    static void describe(Schema<PopupLose>& schema);

    void Show();

    virtual void OnHome();
    virtual void OnReplay();
    virtual void OnUpgrade();
    /// The fortune wheel.
    void OnSpine();
    void OnConvert();
    void OnTalents();

protected:
    /// Hides what a new player is not ready for, and answers whether the upgrade guide may be armed.
    virtual bool FitToProgress();
    virtual void ReportLoss() const;
    virtual bool IsReadyForOffers() const;
    bool IsGuideUnused() const;
    static void ReportLevelLost();

    Ref<TutorialView1> tutorialView;  ///< Points at the upgrade button.

private:
    void OnBackKey() override { OnHome(); }
    void OfferSaleIfDue();

    Ref<Object> rtfSpin, rtfShop, rtfTalent, objHome;
    Ref<Object> noteSpin, noteUpgrade;
    Refs<Image> imgTalent;
};

}  // namespace vq
