#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace vq {

class Text;

/// The currency bar, which also tells the dialog host where claimed rewards fly to. Template: ui/menus/TopBar.
class TopUIMenu : public Component {
public:
    static void describe(Schema<TopUIMenu>& schema);

    void OnEnable() override;
    void OnDisable() override;

    void OnRefreshItem();
    void OnShowCoinPacks();
    void OnShowGemPacks();
    void OnShowTicket();
    void OnShowTicketSpin();

private:
    void RegisterFlyTargets() const;

    // A bar may leave out any counter.
    Ref<Text> txtCoin;
    Ref<Text> txtGem;
    Ref<Text> txtTicket;  ///< Energy.
    Ref<Text> txtTicketSpin;
    Ref<Object> vtCoin;
    Ref<Object> tfCoin;  ///< The whole coin counter.
    Ref<Object> vtGem;
    Ref<Object> vtTicket;  ///< Spin tickets.
    Ref<Object> vtDogtag;  ///< Energy.
    Refs<Object> objX2;
};

}  // namespace vq
