#pragma once

#include "platform/device/DateTime.h"
#include "shell/dialogs/BaseDialog.h"

namespace vq {

class Text;

/// An older pack offer, which no screen opens and whose buttons only click. One with a time limit counts it down from
/// the save record's starter-pack date, and hides itself when it is over.
class OldPackDialog : public BaseDialog {
public:
    static void describe(Schema<OldPackDialog>& schema);

    void WalkIn() override;
    void OnOK();
    void OnBuy() { OnOK(); }

protected:
    explicit OldPackDialog(std::optional<TimeSpan> limit = {}) : limit(limit) {}

private:
    Sequence CountDown();

    const std::optional<TimeSpan> limit;
    Ref<Text> txtLimit;
};

struct BuyStarterPackDialogParams : DialogParams {
    int zeni = 0;
    int diamond = 0;
    std::string fighter;
};

struct BuyStarterPackDialog : OldPackDialog {
    BuyStarterPackDialog() : OldPackDialog(TimeSpan::FromHours(24)) {}
};

struct BuyPoorComboPack1Dialog : OldPackDialog {
    BuyPoorComboPack1Dialog() : OldPackDialog(TimeSpan::FromHours(48)) {}
};

struct NoelPackDialog : OldPackDialog {};
struct BuyFighterPackDialog : OldPackDialog {};
struct BuyComboPack1Dialog : OldPackDialog {};
struct BuyComboPack2Dialog : OldPackDialog {};
struct BuyPoorComboPack2Dialog : OldPackDialog {};

}  // namespace vq
