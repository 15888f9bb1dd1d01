#pragma once

#include "match/results/PopupLose.h"

namespace vq {

/// A lose popup for the 3v3 mode alone, which pays no heed to campaign progress. The 3v3 scene uses `PopupLose`.
class PopupLose3vs3 : public PopupLose {
public:
    static void describe(Schema<PopupLose3vs3>& schema);

    void OnHome() override { TakeBreakAndLeaveFor(ViewIndex::MenuView); }
    void OnReplay() override { OfferReplay3vs3(); }
    void OnUpgrade() override;

private:
    bool FitToProgress() override { return IsGuideUnused(); }
    void ReportLoss() const override { ReportLevelLost(); }
    bool IsReadyForOffers() const override { return true; }
};

}  // namespace vq
