/*
 * Draws one step of the battle pass on both tracks and decides whether a gift can be claimed. The
 * node keeps no player state: Show reads DataManager afresh, so the owner must call it again after
 * a claim or a purchase.
 */
#include "heroes/pass/BattlePassNode.h"

#include "data/player/DataManager.h"
#include "platform/scene/Schema.h"
#include "platform/text/Format.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/Image.h"

namespace vq {
namespace {

void ShowItem(Image& icon, Text& amount, const BattlePassNodeValue& item) {
    icon.sprite = item.icon;
    amount.SetText(Format("x{0}", item.value));
}

}  // namespace

bool IsPassGiftDue(int id, bool isPass) {
    const DataManager& player = DataManager::I();
    // The step must be reached before either track counts. After that the premium gift also needs
    // the bought pass, and each track has its own claimed mark, so claiming one leaves the other
    // due.
    if (!player.CanClaimBattlePass(id)) return false;
    return isPass ? player.IsBuyBattlePass() && !player.isClaimedBattlePass(id) : !player.isClaimedBattleFree(id);
}

VQ_COMPONENT(BattlePassNode);

void BattlePassNode::describe(Schema<BattlePassNode>& schema) {
    schema.Base<Component>();
    VQ_FIELDS(imgStar, spStarNormal, spStarHighlight, objPassLock);
    VQ_FIELDS(imgPassItem, txtItemPassValue, btnPassClaim, objPassClaimed, objNotiPass);
    VQ_FIELDS(imgFreeItem, txtItemFreeValue, btnFreeClaim, objFreeClaimed, objNotiFree);
}

void BattlePassNode::Show(int id, const BattlePassNodeValue& freeValue, const BattlePassNodeValue& passValue) {
    const DataManager& player = DataManager::I();
    imgStar->sprite = player.CanClaimBattlePass(id) ? spStarHighlight : spStarNormal;

    ShowItem(*imgPassItem, *txtItemPassValue, passValue);
    SetActive(objPassLock, !player.IsBuyBattlePass());
    SetActive(objPassClaimed, player.isClaimedBattlePass(id));
    // Button and notice share one test, so they appear and vanish together.
    SetActive(btnPassClaim, IsPassGiftDue(id, true));
    SetActive(objNotiPass, IsPassGiftDue(id, true));

    ShowItem(*imgFreeItem, *txtItemFreeValue, freeValue);
    SetActive(objFreeClaimed, player.isClaimedBattleFree(id));
    SetActive(btnFreeClaim, IsPassGiftDue(id, false));
    SetActive(objNotiFree, IsPassGiftDue(id, false));
}

Vec2 BattlePassNode::Celebrate(bool isPass) {
    const Object& item = (isPass ? imgPassItem : imgFreeItem)->object();
    // The clip player is looked up among the icon's parents and is used without a null check, so
    // the template must hold one above both icons.
    item.FindInParents<ClipPlayer>()->Play("Claim");
    return item.Position();
}

}  // namespace vq
